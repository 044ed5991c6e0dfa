// What the technician reads beneath "Cannot Open Communication Port.".
#include "link/PortFailure.h"
#include "link/Ports.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace veltramo;

namespace {

// A line whose last open failed as told.
class FailedLine : public SerialLine {
public:
    // Every call fails or does nothing, so the only things portFailureDetail can learn from this
    // line are the failure kind and the reason text passed in here.
    FailedLine(Failure failure, QString reason) : m_failure(failure), m_reason(std::move(reason)) {}
    bool open(const LineSettings &) override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    bool write(const QByteArray &) override { return false; }
    void flush() override {}
    void setThreshold(int) override {}
    QByteArray readAll() override { return {}; }
    QString errorText() const override { return m_reason; }
    Failure failure() const override { return m_failure; }

private:
    Failure m_failure;
    QString m_reason;
};

// The answer expected from deviceGroup for a temporary file made by this process: the primary
// group's name, or its decimal id when the group database has no entry for it.
QString ownGroupName()
{
    const struct group *g = ::getgrgid(::getgid());
    return g ? QString::fromLocal8Bit(g->gr_name) : QString::number(::getgid());
}

} // namespace

class TestPortFailure : public QObject {
    Q_OBJECT
private slots:
    // Failure goes in as an int column and is cast back to SerialLine::Failure in detail().
    void detail_data()
    {
        // clang-format off
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("expected"); // a line the detail holds
        using F = SerialLine::Failure;
        QTest::newRow("locked") << int(F::Locked) << "Device busy" << "in use by another program";
        QTest::newRow("missing") << int(F::NotFound) << "No such file or directory" << "veltramo-cli ports";
        // No group can help for a device that is not there to ask, as for root's 0600 devices.
        QTest::newRow("permission, no group") << int(F::Permission) << "Permission denied"
                                              << "the device permissions must be changed (a udev rule)";
        // clang-format on
    }
    void detail()
    {
        QFETCH(int, failure);
        QFETCH(QString, reason);
        QFETCH(QString, expected);
        // The path does not exist, so there is no device whose group could be looked up; the
        // permission row therefore expects the udev advice rather than a group to join.
        const QString port = QStringLiteral("/nonexistent-veltramo/ttyUSB9");
        // The detail is checked line by line: the port, then the line's own reason unchanged, then
        // the advice for that failure kind.
        const QStringList lines = portFailureDetail(port, FailedLine(SerialLine::Failure(failure), reason)).split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Port: ") + port);
        QCOMPARE(lines.value(1), reason);
        QVERIFY2(lines.value(2).contains(expected), qPrintable(lines.join('\n')));
        // No row, the permission one included, may suggest adding the user to a group with
        // usermod.
        QVERIFY(!lines.join('\n').contains(QStringLiteral("usermod")));
    }

    // A regular file that exists but fails as Other: the detail must call it not a serial device
    // and must not show the raw ioctl reason.
    void plainFileIsNotASerialDevice()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("port.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString detail = portFailureDetail(
            path, FailedLine(SerialLine::Failure::Other, QStringLiteral("Inappropriate ioctl for device")));
        QVERIFY2(detail.contains(QStringLiteral("not a serial device")), qPrintable(detail));
        QVERIFY(!detail.contains(QStringLiteral("ioctl")));
    }

    // The group is named only when joining it would give read and write access.
    void groupOnlyWhenItCanReadAndWrite_data()
    {
        // clang-format off
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("named");
        // Reading alone is not enough: 0640 gives the group no write access, so no group is named.
        QTest::newRow("0600 owner only") << 0600 << false;
        QTest::newRow("0640 group reads") << 0640 << false;
        QTest::newRow("0660 group reads and writes") << 0660 << true;
        // clang-format on
    }
    void groupOnlyWhenItCanReadAndWrite()
    {
        QFETCH(int, mode);
        QFETCH(bool, named);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tty"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The file is created with the process's default mode, so chmod sets the exact bits under
        // test and must succeed.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        // An empty string means no group is worth naming; for 0660 it is the file's group, which
        // is this process's own.
        QCOMPARE(deviceGroup(path), named ? ownGroupName() : QString());
    }
};

QTEST_GUILESS_MAIN(TestPortFailure)
#include "tst_portfailure.moc"
