#pragma once

#include <QString>

// What the print system (CUPS) says of a printer's queue, which Qt's print engine does not pass
// on: whether the queue takes jobs before a page is sent, and whether it took the page after.

// Why the queue of that name would refuse a page now; empty when it takes jobs, and where the
// print system does not know the queue or does not answer.
QString QueueRefusal(const QString& printerName);

// Why the print system refused the last request of this thread, a page just sent to a queue;
// empty when it took it.
QString LastRefusal();
