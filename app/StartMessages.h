// Qt's messages while the application object opens the window system. They
// are held: when the window system cannot be opened, what Qt said is the
// reason, and one line tells it instead of Qt's page of advice. When it opens,
// they are passed on, in their order, to the handler that was there before,
// as if they had never been held.
#pragma once

// From here on, Qt's messages are held.
void HoldStartMessages();

// Hands the held messages to the handler that was there before, which
// receives every later message itself.
void PassOnStartMessages();
