#include "ViewControllers/Registration/PasswordPairCheck.h"

PasswordPairCheck::Problem PasswordPairCheck::check(const QString &password, const QString &repeat)
{
    if (password.isEmpty() || repeat.isEmpty())
        return Problem::Empty;
    return password == repeat ? Problem::None : Problem::Mismatch;
}
