#pragma once

class QComboBox;
class QDialog;
class QPrintDialog;
class QWidget;

// Qt's own widgets inside its print dialogs that the dialogs here reach. Qt keeps them private,
// so each is found by the name or class Qt gives it; each answers nullptr where Qt has none of
// that name. They follow qtbase src/printsupport/dialogs (qprintdialog_unix.cpp,
// qpagesetupdialog_unix.cpp and their .ui files) as of Qt 6.4.2, Debian 12's;
// tests/framework/QtInternalsTest.cpp fails under a Qt (Debian 13's 6.8.2 among them) where one
// of them no longer stands.

// The list of paper sizes of Qt's page set-up widget, "pageSizeCombo" (qpagesetupwidget.ui): in
// the page set-up dialog and in the print dialog's page settings. Each size's entry carries its
// QPageSize as item data (qpagesetupdialog_unix.cpp, QPageSetupWidget::initPageSizes).
QComboBox* PaperSizeList(const QWidget& dialog);

// The print dialog's list of printers, "printers" (qprintwidget.ui). Qt adds its entry for
// printing to a PDF file last, when the dialog is first shown (QUnixPrintWidgetPrivate::
// updateWidget), and prints to a file when that last entry is chosen (setupPrinter).
QComboBox* PrinterList(const QPrintDialog& dialog);

// The print dialog's page settings, a QPrintPropertiesDialog that Qt makes as a direct child of
// the print dialog when the user first opens them (QUnixPrintWidgetPrivate::
// setupPrinterProperties); nullptr until then.
QDialog* PageSettingsDialog(const QPrintDialog& dialog);
