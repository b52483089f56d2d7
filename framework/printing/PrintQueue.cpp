/*
 * Asks CUPS about print queues and turns its answers into short reasons why a print was refused,
 * answering an empty string when there is no reason to give.
 */
#include "printing/PrintQueue.h"

#include <cups/cups.h>

#include <cstring>

QString QueueRefusal(const QString& printerName) {
    cups_dest_t* queue =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.toLocal8Bit().constData(), nullptr);
    // A queue CUPS does not know is not reported as refusing.
    if (queue == nullptr) {
        return {};
    }
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", queue->num_options, queue->options);
    // Only an explicit "false" counts as refusing; a missing option is taken as accepting. The
    // option string points into the destination, so it is compared before that destination is
    // freed.
    const bool refuses = accepting != nullptr && std::strcmp(accepting, "false") == 0;
    cupsFreeDests(1, queue);
    return refuses ? QStringLiteral("does not accept jobs") : QString();
}

QString LastRefusal() {
    // The errors begin where the successful answers end.
    if (cupsLastError() < IPP_STATUS_REDIRECTION_OTHER_SITE) {
        return {};
    }
    QString why = QString::fromUtf8(cupsLastErrorString());
    // Every trailing full stop is removed, so "Not found.." becomes "Not found".
    while (why.endsWith(QLatin1Char('.'))) {
        why.chop(1);
    }
    return why;
}
