#pragma once

// How a message-centre row fills its header and body; the centre picks the kind from the message type.
enum class JurvanNewMessageKind { System, Order, Like, Comment, Activity };
