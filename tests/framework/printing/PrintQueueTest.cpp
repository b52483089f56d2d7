// A page sent to a print system queue that refuses it is reported in the message window, whether
// the queue refused jobs before the page was sent or refused the page itself. The tests run
// their own CUPS server, on a socket of their own, with one queue that prints to /dev/null: no
// queue of the machine is ever used. Where that server cannot run (no cupsd, not root), they
// are skipped.
#include "ScriptedPrintDialogs.h"
#include "printing/Printing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <unistd.h>

namespace {

constexpr const char* kQueue = "TesvanTest";

// A CUPS server of the test's own. The print system's client library reads CUPS_SERVER once, so
// it is set before anything in the process asks the print system.
class PrivateCups {
  public:
    // Why it does not run; empty when it does.
    QString failure;

    PrivateCups() {
        const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
        if (cupsd.isEmpty() || geteuid() != 0) {
            failure = "needs cupsd and root";
            return;
        }
        const QString root = dir_.path();
        // The server hands the spool to its own user.
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                        QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                        QFileDevice::WriteOther | QFileDevice::ExeOther);
        for (const char* sub : {"conf/ppd", "spool", "cache", "state", "tmp", "log"}) {
            QDir(root).mkpath(sub);
        }
        socket_ = root + "/cups.sock";
        Write("conf/cups-files.conf",
              QString("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                      "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                      "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\nFileDevice Yes\n")
                  .arg(root));
        Write("conf/cupsd.conf", QString("Listen %1\nBrowsing No\nDefaultAuthType None\n"
                                         "<Location />\nOrder allow,deny\nAllow all\n"
                                         "</Location>\n")
                                     .arg(socket_));
        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
        server_.start(
            cupsd, {"-f", "-c", root + "/conf/cupsd.conf", "-s", root + "/conf/cups-files.conf"});
        for (int i = 0; i < 100 && !QFile::exists(socket_); ++i) {
            QThread::msleep(50);
        }
        if (!QFile::exists(socket_)) {
            failure = "cupsd did not start";
            return;
        }
        if (!Run("lpadmin", {"-p", kQueue, "-v", "file:///dev/null", "-E", "-m", "raw"})) {
            failure = "lpadmin could not add a queue";
        }
    }
    ~PrivateCups() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Runs one of the print system's commands on this server; true when it succeeded.
    static bool Run(const QString& command, const QStringList& arguments) {
        QProcess process;
        process.start(command, arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

  private:
    void Write(const QString& name, const QString& text) const {
        QFile file(dir_.filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toLocal8Bit());
        }
    }

    QTemporaryDir dir_;
    QString socket_;
    QProcess server_;
};

PrivateCups& Server() {
    static PrivateCups server;
    return server;
}

void SetAccepting(bool accepting) {
    PrivateCups::Run(accepting ? "cupsaccept" : "cupsreject", {kQueue});
}

struct RefusalCase {
    const char* name;
    bool acceptingAtTheDialog;
    bool acceptingWhenSent;
    const char* told; // a part of the message; nullptr for none
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedPrint : public testing::TestWithParam<RefusalCase> {
  protected:
    void SetUp() override {
        if (!Server().failure.isEmpty()) {
            GTEST_SKIP() << Server().failure.toStdString();
        }
        script_->printAnswer = true;
        script_->queueName = kQueue;
    }
    void TearDown() override { SetAccepting(true); }

    ScriptedPrintDialogsInUse dialogs_;
    ScriptedPrintDialogs* script_ = &dialogs_.Script();
};

TEST_P(RefusedPrint, IsToldInTheMessageWindow) {
    const RefusalCase& c = GetParam();
    PrinterSetup setup;
    SetAccepting(c.acceptingAtTheDialog);
    std::unique_ptr<Graphics> page = OpenPrinterDialog(&setup, nullptr, 636, 553, "page");
    EXPECT_EQ(page != nullptr, c.acceptingAtTheDialog);
    if (page != nullptr) {
        page->SetForeColor(RGB(0, 0, 0));
        page->FillRect(10, 10, 100, 100);
        SetAccepting(c.acceptingWhenSent);
        page.reset();
    }
    if (c.told == nullptr) {
        EXPECT_TRUE(script_->problems.isEmpty()) << script_->problems.join("\n").toStdString();
        return;
    }
    ASSERT_EQ(script_->problems.size(), 1);
    const QString& message = script_->problems[0];
    EXPECT_TRUE(
        message.startsWith(QString("The page was not printed: the printer \"%1\"").arg(kQueue)))
        << message.toStdString();
    EXPECT_TRUE(message.contains(c.told)) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Queues, RefusedPrint,
    testing::Values(RefusalCase{"accepting", true, true, nullptr},
                    RefusalCase{"refusing_jobs", false, false, "does not accept jobs"},
                    RefusalCase{"refusing_the_page_sent", true, false, "not accepting jobs"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
