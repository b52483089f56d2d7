/*
 * Finds Qt's private print-dialog widgets by their object name or class name, answering nullptr
 * when nothing matches.
 */
#include "printing/QtPrintWidgets.h"

#include <QComboBox>
#include <QDialog>
#include <QPrintDialog>

QComboBox* PaperSizeList(const QWidget& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
}

QComboBox* PrinterList(const QPrintDialog& dialog) {
    return dialog.findChild<QComboBox*>(QStringLiteral("printers"));
}

QDialog* PageSettingsDialog(const QPrintDialog& dialog) {
    // Only direct children are searched; the first one of class QPrintPropertiesDialog is
    // answered.
    for (QDialog* child : dialog.findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (child->inherits("QPrintPropertiesDialog")) {
            return child;
        }
    }
    return nullptr;
}
