// The desktop's read, write and radio-information commands against the virtual radio on the
// in-memory line: what the technician is asked and told, and what reaches the image and the radio.
#include "support/FakeShell.h"

#include "data/Document.h"
#include "link/MemoryLine.h"
#include "link/MemoryMap.h"
#include "link/ProgrammingLog.h"
#include "radio/DemoRadio.h"
#include "radio/RadioLink.h"
#include "radio/VirtualRadio.h"
#include "shell/Texts.h"
#include "ui/link/FrmEMG.h"
#include "ui/link/FrmPassWord.h"
#include "ui/link/FrmProgress.h"
#include "ui/link/RadioCommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace veltramo;

namespace {

// A short reply time-out keeps the silence and retry cases fast; Bench passes it to RadioCommands
// unless a test asks for another value.
constexpr int kTimeoutMs = 30;

// The program end of the in-memory line pair goes to RadioCommands, and RadioLink serves the radio
// end with the VirtualRadio. Members initialise in declaration order, so radio and pair exist
// before link and commands use them.
struct Bench {
    test::FakeShell shell;
    MemoryLinePair pair;
    VirtualRadio radio;
    RadioLink link{radio, pair.radio()};
    ui::RadioCommands commands;

    // Every bench uses the port name "mem" and loads demoMemory(2) into the radio before any
    // command runs.
    explicit Bench(int replyTimeoutMs = kTimeoutMs) : commands(shell, nullptr, &pair.program(), replyTimeoutMs)
    {
        shell.state().port = QStringLiteral("mem");
        radio.memory = demoMemory(2);
    }
    // Returns the texts of the message boxes the scripted shell has shown so far, in order,
    // including the opening question.
    QStringList shown() const { return shell.scripted.texts(); }
};

// Answers the next modal window of type T once it is up.
template <typename T>
void whenModal(std::function<void(T *)> answer)
{
    // Polls every 5 ms for an active modal widget of type T, giving up after 2000 tries (about 10
    // s). The timer deletes itself, so at most one answer is given.
    auto *poll = new QTimer;
    // Held in a shared_ptr because the non-mutable lambda captures by value and could not
    // otherwise increment a counter kept across timeouts.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, tries] {
        auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (w || ++*tries > 2000) {
            poll->stop();
            poll->deleteLater();
        }
        // Called after stop(), so the answer runs once even if it opens more event loops that
        // would otherwise let the timer fire again.
        if (w)
            answer(w);
    });
    poll->start(5);
}

} // namespace

class TestRadioCommands : public QObject {
    Q_OBJECT

private slots:
    void readFillsTheImageAndReportsCompletion()
    {
        Bench b;
        b.shell.state().documentPath = QStringLiteral("/tmp/customer.dat");
        b.shell.state().untitled = false;
        // readFromRadio returns only after the read and its final message, so the checks below
        // need no waiting.
        b.commands.readFromRadio();

        QCOMPARE(b.shown().first(), b.shell.state().text(txt::ReadQuestion));
        QCOMPARE(b.shown().last(), QStringLiteral("Read Data Completed."));
        // The expected image is built the same way a fresh document is: defaults first, then
        // ReadConversion over the radio's memory. Only the working image is compared.
        ProgramState expected;
        expected.appDir = b.shell.state().appDir;
        ResetToDefaults(expected);
        ReadConversion(b.radio.memory, expected);
        QVERIFY(b.shell.state().working == expected.working);
        // After a read the document becomes an untitled "new.dat", whatever path it had before.
        QCOMPARE(b.shell.state().documentPath, QStringLiteral("new.dat"));
        QVERIFY(b.shell.state().untitled);
        QVERIFY(!b.commands.transfer().active());
        // When the channel list window is registered, a completed read must have it open.
        if (b.shell.registry.contains(QStringLiteral("frmCommChInfo")))
            QVERIFY(b.shell.findChildWindow(QStringLiteral("frmCommChInfo")));
    }

    void cancelledQuestionTouchesNothing()
    {
        Bench b;
        const RadioImage before = b.shell.state().working;
        // The first scripted answer goes to the read question; Cancel there must stop before the
        // port opens or any request reaches the radio.
        b.shell.scripted.answers.push_back(QMessageBox::Cancel);
        b.commands.readFromRadio();
        QCOMPARE(b.shown().size(), 1);
        QVERIFY(b.radio.requests.isEmpty());
        QVERIFY(!b.pair.program().isOpen());
        QVERIFY(b.shell.state().working == before);
    }

    void portThatCannotOpenIsReported()
    {
        Bench b;
        // An open filter refusing every setting makes the program end of the line fail to open,
        // and the failure must be the only message, with a critical icon.
        b.pair.program().openFilter = [](const LineSettings &) { return false; };
        b.commands.readFromRadio();
        QCOMPARE(b.shown(), QStringList{QStringLiteral("Cannot Open Communication Port.")});
        QCOMPARE(b.shell.scripted.shown.first().icon, QMessageBox::Critical);
    }

    void silenceThenRetryThenCancelLeavesImageUntouched()
    {
        Bench b;
        const RadioImage before = b.shell.state().working;
        b.radio.faults.silenceAfter = 10;
        // The answers are consumed in order: the first Ok accepts the read question, the second Ok
        // retries after the radio goes silent, and Cancel gives up. This is why the retry prompt
        // appears exactly twice.
        b.shell.scripted.answers = {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Cancel};
        b.commands.readFromRadio();
        const QString retry = QStringLiteral("Check Connection. Retry or Cancel?");
        QCOMPARE(b.shown().count(retry), 2);
        QVERIFY(!b.shown().contains(QStringLiteral("Read Data Completed.")));
        QVERIFY(b.shell.state().working == before);
        QVERIFY(!b.pair.program().isOpen());
    }

    void wrongThenRightPassword()
    {
        Bench b;
        // The stored "7ab" differs from the radio's "7Ab" only in case, and it is refused. The
        // password dialog then appears, is answered with "7Ab", and that text replaces the stored
        // password once the read succeeds.
        b.radio.setPassword(QStringLiteral("7Ab"));
        b.shell.state().programPassword = QStringLiteral("7ab");
        whenModal<ui::FrmPassWord>([](ui::FrmPassWord *d) {
            d->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("7Ab"));
            d->findChild<QPushButton *>(QStringLiteral("CommandOK"))->click();
        });
        b.commands.readFromRadio();
        QCOMPARE(b.shown().last(), QStringLiteral("Read Data Completed."));
        QCOMPARE(b.shell.state().programPassword, QStringLiteral("7Ab"));
    }

    void refusedPasswordEndsTheRead()
    {
        Bench b;
        b.radio.setPassword(QStringLiteral("12"));
        const RadioImage before = b.shell.state().working;
        // Cancelling the password dialog ends the read with "PassWord Failure!" and leaves the
        // image unchanged.
        whenModal<ui::FrmPassWord>(
            [](ui::FrmPassWord *d) { d->findChild<QPushButton *>(QStringLiteral("CommandCancel"))->click(); });
        b.commands.readFromRadio();
        QCOMPARE(b.shown().last(), QStringLiteral("PassWord Failure!"));
        QVERIFY(b.shell.state().working == before);
    }

    void modelMismatchIsReported()
    {
        Bench b;
        // A radio reporting another model must stop the read with a warning icon.
        b.radio.model = QStringLiteral("OTHER");
        b.commands.readFromRadio();
        QCOMPARE(b.shown().last(), QStringLiteral("Model type is wrong!"));
        QCOMPARE(b.shell.scripted.shown.last().icon, QMessageBox::Warning);
    }

    void writeSendsTheImage()
    {
        Bench b;
        ProgramState &s = b.shell.state();
        s.working.message.line1.write(QByteArrayLiteral("HELLO"));
        b.commands.writeToRadio();
        // Unlike a read, the write finishes while the event loop runs after writeToRadio returns,
        // so the test waits for the second message.
        QTRY_COMPARE(b.shown().size(), 2);
        QCOMPARE(b.shown().first(), s.text(txt::WriteQuestion));
        QCOMPARE(b.shown().last(), QStringLiteral("Write Data Completed."));
        // The text set in line1 must appear at offset 0x0A10, with the next byte expected to be
        // 0xFF.
        QCOMPARE(b.radio.memory.mid(0x0A10, 6), QByteArray("HELLO\xFF"));
        // The reference is a 0xFF-filled buffer passed through WriteConversion, and the first
        // 0x0A50 bytes of the radio must match it.
        QByteArray expected(kRadioMemorySize, char(0xFF));
        WriteConversion(s, expected);
        QCOMPARE(b.radio.memory.left(0x0A50), expected.left(0x0A50));
    }

    // Escape on the progress window of a write asks whether to stop, while the write goes on; a
    // read stops at once.
    void closingTheProgressWindow_data()
    {
        // clang-format off
        QTest::addColumn<bool>("write");
        // Holds the QMessageBox button to click on the stop question, or 0 to click nothing.
        QTest::addColumn<int>("answer"); // 0: the write ends before anyone answers
        QTest::addColumn<QStringList>("told");
        const QString question = txt::WriteQuestion(kEnglish);
        const QString partial = QStringLiteral("The radio then holds a partial write; write again before using it.");
        const QString done = QStringLiteral("Write Data Completed.");
        // Ok on the question stops the write with the partial-write warning, and Cancel lets it
        // complete. With no answer the write completes on its own. A read shows no question at
        // all, only its opening prompt.
        QTest::newRow("stop") << true << int(QMessageBox::Ok) << QStringList{question, partial};
        QTest::newRow("go on") << true << int(QMessageBox::Cancel) << QStringList{question, done};
        QTest::newRow("ends while asked") << true << 0 << QStringList{question, done};
        QTest::newRow("read") << false << 0 << QStringList{txt::ReadQuestion(kEnglish)};
        // clang-format on
    }
    void closingTheProgressWindow()
    {
        QFETCH(bool, write);
        QFETCH(int, answer);
        QFETCH(QStringList, told);
        // The radio's first reply is lost, so the progress window is up with the transfer waiting
        // for its reply time-out; from then on the radio answers.
        Bench b(800);
        bool hold = true;
        // While hold is true the link drops replies, so the first request goes unanswered until
        // the modal handler clears hold.
        b.link.answers = [&hold] { return !hold; };
        bool asked = false;
        whenModal<ui::FrmProgress>([&](ui::FrmProgress *progress) {
            QTest::keyClick(progress, Qt::Key_Escape);
            QMessageBox *question = b.commands.abandonQuestion();
            asked = question && question->isVisible();
            hold = false;
            // Clicking happens only after hold is cleared, so in the "go on" case the transfer can
            // finish once the question closes.
            if (question && answer)
                question->button(QMessageBox::StandardButton(answer))->click();
        });
        if (write)
            b.commands.writeToRadio();
        else
            b.commands.readFromRadio();
        // Waits up to 10 s for at least as many messages as expected and for the progress window
        // to close; the short wait afterwards catches any late extra message.
        QTRY_VERIFY_WITH_TIMEOUT(b.shown().size() >= told.size() && !b.commands.progressWindow(), 10000);
        QTest::qWait(50); // nothing more is told
        QCOMPARE(asked, write);
        // The stop question must be gone once the transfer ends, whether or not anyone answered
        // it.
        QVERIFY(!b.commands.abandonQuestion());
        QVERIFY(!b.commands.transfer().active());
        QCOMPARE(b.shown(), told);
        if (told.last().startsWith(QStringLiteral("The radio then")))
            QCOMPARE(b.shell.scripted.shown.last().icon, QMessageBox::Warning);
    }

    // With Verify after Write the progress window reads the radio back: a lost block is an error
    // naming where, and the document stays as it was; each operation leaves its log line.
    void writeWithVerify_data()
    {
        // clang-format off
        QTest::addColumn<int>("dropWrite");
        QTest::addColumn<QString>("result");
        // The failing row only checks the prefix, because the message goes on to name where the
        // lost block is.
        QTest::newRow("equal") << 0 << "Write Data Completed. Verified.";
        QTest::newRow("block lost") << 3 << "Verify failed: ";
        // clang-format on
    }
    void writeWithVerify()
    {
        QFETCH(int, dropWrite);
        QFETCH(QString, result);
        Bench b;
        ProgramState &s = b.shell.state();
        s.verifyAfterWrite = true;
        // With dropWrite set, the radio loses a block during the write, so the read-back finds a
        // difference.
        b.radio.faults.dropWrite = dropWrite;
        QStringList captions;
        // operationEnded fires once per operation, so recording the window title then yields the
        // write caption followed by the verify caption from the same progress window.
        connect(&b.commands.transfer(), &Transfer::operationEnded, this, [&] {
            if (b.commands.progressWindow())
                captions << b.commands.progressWindow()->windowTitle();
        });
        b.commands.writeToRadio();
        QTRY_COMPARE(b.shown().size(), 2);
        QVERIFY2(b.shown().last().startsWith(result), qPrintable(b.shown().last()));
        QCOMPARE(captions, (QStringList{"Write data to radio", "Verify data in radio"}));
        QCOMPARE(b.shell.findChildWindow(QStringLiteral("frmCommChInfo")), nullptr); // no reload as after a read
        // One log entry per operation: the write and then its verify, with the verify result
        // following dropWrite.
        const QList<LogEntry> log = readLog(programmingLogPath(s));
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(0).operation + ' ' + log.at(0).result, QStringLiteral("write ok"));
        QCOMPARE(log.at(1).operation + ' ' + log.at(1).result,
                 QStringLiteral("verify ") + (dropWrite ? "failed" : "ok"));
        QCOMPARE(log.at(1).file, QString()); // an untitled document names no file
    }

    // Escape during the read-back stops it at once: the write is complete, nothing to ask about.
    void escapeDuringReadBackStopsIt()
    {
        Bench b;
        b.shell.state().verifyAfterWrite = true;
        // The Escape is deferred with singleShot(0) after the write operation ends, so it arrives
        // once the read-back has started rather than inside the signal handler.
        connect(&b.commands.transfer(), &Transfer::operationEnded, this, [&](const TransferOutcome &o) {
            if (o.mode == TransferMode::Write)
                QTimer::singleShot(0, this, [&] { QTest::keyClick(b.commands.progressWindow(), Qt::Key_Escape); });
        });
        b.commands.writeToRadio();
        const QString logPath = programmingLogPath(b.shell.state());
        // Two log entries mean the read-back ran and was logged, which must happen before the
        // transfer finishes.
        QTRY_COMPARE(readLog(logPath).size(), 2); // the write, then its read-back
        QTRY_VERIFY(!b.commands.transfer().active() && !b.commands.progressWindow());
        QTest::qWait(50); // nothing more is asked or told
        QVERIFY(!b.commands.abandonQuestion());
        // Only the write question may have been shown: no completion message and no stop question.
        QCOMPARE(b.shown(), QStringList{txt::WriteQuestion(kEnglish)});
        const QList<LogEntry> log = readLog(logPath);
        // The cancelled read-back is logged as a failed verify with the message "Cancelled.".
        QCOMPARE(log.at(1).operation + ' ' + log.at(1).result + ' ' + log.at(1).message,
                 QStringLiteral("verify failed Cancelled."));
    }

    // What the technician typed but did not yet leave reaches the image before the write.
    void writeCommitsPendingInputOfOpenWindows()
    {
        Bench b;
        // Both child windows are open with text typed into them but never left, so only the commit
        // before the write can carry it into the image.
        auto *options = b.shell.showChildWindow(QStringLiteral("FrmOptFeatures"));
        auto *dtmf = b.shell.showChildWindow(QStringLiteral("FrmDTMF"));
        QVERIFY(options && dtmf);
        auto *bot = options->findChild<QLineEdit *>(QStringLiteral("Text1_0"));
        // The box is enabled by hand so the typed keys reach it.
        bot->setEnabled(true);
        bot->selectAll();
        QTest::keyClicks(bot, QStringLiteral("987"));
        QTest::keyClicks(dtmf->findChild<QLineEdit *>(QStringLiteral("Text1_0")), QStringLiteral("1*2#"));

        b.commands.writeToRadio();
        QTRY_VERIFY(b.shown().contains(QStringLiteral("Write Data Completed.")));
        QCOMPARE(b.shell.state().working.option.BotCode.text(), QStringLiteral("987"));
        // The DTMF text must reach the radio at 0x0990 as the five bytes listed.
        QCOMPARE(b.radio.memory.mid(0x0990, 5), QByteArray("\x01\x0E\x02\x0F\xFF", 5));
    }

    void writeWithOnlyTheVfoIsRefused()
    {
        Bench b;
        // A channel count of 1 leaves only the VFO, and the write is refused with a single message
        // before any request reaches the radio.
        b.shell.state().working.channelCount = 1;
        b.commands.writeToRadio();
        QTRY_COMPARE(b.shown().size(), 1);
        QCOMPARE(b.shown().first(), QString::fromUtf8(txt::NoVfoChannel.en));
        QVERIFY(b.radio.requests.isEmpty());
    }

    void testModeWriteSendsTestDataFirst()
    {
        Bench b;
        b.shell.state().testMode = true;
        // 1000 is 0x03E8, so the two bytes expected at 0x0C10 + 5 are 0x03 followed by 0xE8.
        b.shell.state().testDataWorking[5] = 1000;
        b.commands.writeToRadio();
        QTRY_VERIFY(b.shown().contains(QStringLiteral("Write Data Completed.")));
        QCOMPARE(b.radio.memory.mid(0x0C10 + 5, 2), QByteArray("\x03\xE8", 2));
    }

    // A radio heard only on another port: the search shows its caption in the progress window,
    // finds the radio, restores the caption and the read completes on the found port.
    void settingsSearchShowsItsCaption()
    {
        Bench b;
        b.shell.state().port = QStringLiteral("p1");
        // The port lister offers p1 and p2, and the link answers only while the program end is set
        // to p2, so the read succeeds only after the search moves there.
        b.commands.transfer().setPortLister([] { return QStringList{QStringLiteral("p1"), QStringLiteral("p2")}; });
        b.link.answers = [&b] { return b.pair.program().settings().port == QLatin1String("p2"); };
        QStringList titles;
        QTimer watch;
        // Samples the progress window title every 1 ms and records each change, so the search
        // caption is captured even though it shows only briefly.
        connect(&watch, &QTimer::timeout, [&] {
            if (auto *p = b.commands.progressWindow(); p && (titles.isEmpty() || titles.last() != p->windowTitle()))
                titles << p->windowTitle();
        });
        watch.start(1);
        b.commands.readFromRadio();
        QCOMPARE(b.shown().last(), QStringLiteral("Read Data Completed."));
        // The port where the radio answered is stored back into the state.
        QCOMPARE(b.shell.state().port, QStringLiteral("p2"));
        QVERIFY2(titles.contains(b.shell.state().text(txt::SearchCaption)), qPrintable(titles.join(QLatin1Char('|'))));
        QCOMPARE(titles.last(), QStringLiteral("Read data from radio"));
    }

    void localMessageShowsEmbeddedInformation()
    {
        Bench b;
        bool shownWindow = false;
        whenModal<ui::FrmEMG>([&shownWindow](ui::FrmEMG *d) {
            shownWindow = true;
            // Accepting closes the modal FrmEMG so localMessage can return. No transfer may be
            // left running afterwards.
            d->accept();
        });
        b.commands.localMessage();
        QTRY_VERIFY(shownWindow);
        QVERIFY(!b.commands.transfer().active());
    }
};

// QTEST_MAIN supplies main(), and the .moc include serves the Q_OBJECT class declared in this
// file.
QTEST_MAIN(TestRadioCommands)
#include "tst_radiocommands.moc"
