/*
 * Supplies both QString and the baseName() declaration to headers including it.
 */
#pragma once

#include <QString>

QString baseName();
