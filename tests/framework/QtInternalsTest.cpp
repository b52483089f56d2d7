// Canaries on the places where the framework relies on Qt's internals: the private widgets of
// Qt's print dialogs, found by name and class, QLabel's indent rule (FittingLabel) and
// QLineEdit's keeping of its selection when the focus goes to a popup (TextField). Each runs
// against the real Qt widgets, built but never executed, and fails where the name or the rule
// is gone. They hold with a print server and without one, where Qt offers only its PDF entry.
#include "printing/QtPrintWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

bool ListsPageSizes(const QComboBox& sizes) {
    for (int i = 0; i < sizes.count(); ++i) {
        if (sizes.itemData(i).canConvert<QPageSize>()) {
            return true;
        }
    }
    return false;
}

TEST(QtPrintWidgets, ThePageSetupDialogListsItsPaperSizesWithTheirSizes) {
    QPrinter printer(QPrinter::HighResolution);
    QPageSetupDialog dialog(&printer);
    const QComboBox* sizes = PaperSizeList(dialog);
    ASSERT_NE(sizes, nullptr);
    EXPECT_TRUE(ListsPageSizes(*sizes));
}

TEST(QtPrintWidgets, ThePrintDialogListsPrintToFileLastOnceShown) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(QString());
    QPrintDialog dialog(&printer);
    QComboBox* printers = PrinterList(dialog);
    ASSERT_NE(printers, nullptr);
    dialog.setVisible(true);
    ASSERT_GT(printers->count(), 0);
    printers->setCurrentIndex(printers->count() - 1);
    // Confirmed with the last entry, the dialog leaves a printer that prints to a file.
    dialog.accept();
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_FALSE(printer.outputFileName().isEmpty());
}

// The page settings are made only when opened; the test opens them with Qt's own button and
// looks at them while they are up.
TEST(QtPrintWidgets, ThePrintDialogsPageSettingsAreItsChildWithAPaperSizeList) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.setVisible(true);
    EXPECT_EQ(PageSettingsDialog(dialog), nullptr);
    auto* open = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->isEnabled());
    QWidget* shown = nullptr;
    QDialog* found = nullptr;
    bool listed = false;
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget();
        found = PageSettingsDialog(dialog);
        listed = found != nullptr && PaperSizeList(*found) != nullptr &&
                 ListsPageSizes(*PaperSizeList(*found));
        if (auto* modal = qobject_cast<QDialog*>(shown)) {
            modal->reject();
        }
    });
    open->click();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<QWidget*>(found), shown);
    EXPECT_TRUE(listed);
    dialog.setVisible(false);
}

// QLabel (qtbase src/widgets/widgets/qlabel.cpp, Qt 6.4.2) indents the text of a framed label
// whose indent is negative by half the width of an "x", less the margin, from the side it is
// aligned to: FittingLabel counts that room.
struct IndentCase {
    const char* name;
    Qt::Alignment alignment;
};

void PrintTo(const IndentCase& c, std::ostream* os) {
    *os << c.name;
}

class QtLabelIndent : public testing::TestWithParam<IndentCase> {
  protected:
    static QImage Painted(int indent) {
        QLabel label(QStringLiteral("Wx|8"));
        label.setFrameStyle(QFrame::Box | QFrame::Plain);
        label.setMargin(1);
        label.setIndent(indent);
        label.setAlignment(GetParam().alignment | Qt::AlignVCenter);
        label.resize(120, 30);
        return label.grab().toImage();
    }
};

TEST_P(QtLabelIndent, IsHalfAnXLessTheMarginForAFramedLabel) {
    QLabel probe;
    const int rule = probe.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - 1;
    ASSERT_GT(rule, 0);
    const QImage byDefault = Painted(-1);
    EXPECT_EQ(byDefault, Painted(rule));
    EXPECT_NE(byDefault, Painted(0));
}

INSTANTIATE_TEST_SUITE_P(Alignments, QtLabelIndent,
                         testing::Values(IndentCase{"left", Qt::AlignLeft},
                                         IndentCase{"right", Qt::AlignRight}),
                         [](const auto& info) { return std::string(info.param.name); });

// QLineEdit (qtbase src/widgets/widgets/qlineedit.cpp, Qt 6.4.2, focusOutEvent) keeps its
// selection when the focus goes to a popup and drops it for the menu bar: TextField passes a
// move to the menu bar on as one to a popup.
TEST(QtLineEdit, KeepsItsSelectionOnlyWhenTheFocusGoesToAPopup) {
    struct Case {
        Qt::FocusReason reason;
        bool kept;
    };
    for (const Case c : {Case{Qt::PopupFocusReason, true}, Case{Qt::MenuBarFocusReason, false}}) {
        SCOPED_TRACE(c.reason);
        QLineEdit edit(QStringLiteral("0.6"));
        edit.selectAll();
        QFocusEvent out(QEvent::FocusOut, c.reason);
        QApplication::sendEvent(&edit, &out);
        EXPECT_EQ(edit.hasSelectedText(), c.kept);
    }
}

} // namespace
