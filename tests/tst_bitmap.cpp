// The library's pictures read straight from their bytes are the very images
// that Qt's reader makes of them; other bytes are not decoded, and a bitmap
// of another kind is left to Qt's reader.

#include "app/toolkit/bitmap.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A file that cannot be opened gives no bytes.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The type T decides how many bytes are overwritten, and they must all lie within the array. The
// array is taken by value, so the caller's bytes stay as they were.
template <typename T>
QByteArray withField(QByteArray bytes, int offset, T value)
{
    qToLittleEndian(value, bytes.data() + offset);
    return bytes;
}

const QString squirrel = QStringLiteral(":/assets/squirrel.bmp");

} // namespace

class TestBitmap : public QObject
{
    Q_OBJECT

private slots:
    void sameAsQtsReader_data();
    void sameAsQtsReader();
    void otherBytesAreNotDecoded_data();
    void otherBytesAreNotDecoded();
    void otherBitmapsAreReadByQt();
};

void TestBitmap::sameAsQtsReader_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("echidna, its resolution given") << ":/assets/echidna.bmp";
    QTest::newRow("kangaroo, rows padded") << ":/assets/kangaroo.bmp";
    QTest::newRow("squirrel") << squirrel;
}

void TestBitmap::sameAsQtsReader()
{
    QFETCH(QString, path);
    const QImage byQt(path);
    // Without this, two null images would compare equal and the test would pass on a missing
    // picture.
    QVERIFY(!byQt.isNull());

    const QImage decoded = decodeBitmap(bytesOf(path));
    QCOMPARE(decoded.format(), byQt.format());
    QCOMPARE(decoded, byQt);
    // Comparing images does not cover their resolution, so it is checked separately.
    QCOMPARE(decoded.dotsPerMeterX(), byQt.dotsPerMeterX());
    QCOMPARE(decoded.dotsPerMeterY(), byQt.dotsPerMeterY());
    QCOMPARE(loadBitmap(path), byQt);
}

void TestBitmap::otherBytesAreNotDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // The altered rows each spoil one thing in a valid file, so a failing row points at one check.
    const QByteArray bitmap = bytesOf(squirrel);
    QTest::newRow("no bytes") << QByteArray();
    // The two headers of such a file take 14 + 40 = 54 bytes, so 30 bytes end inside the second.
    QTest::newRow("half a header") << bitmap.left(30);
    QTest::newRow("a row short") << bitmap.chopped(600);
    // Stored low byte first, 0x4142 becomes the bytes 42 41, which read "BA".
    QTest::newRow("not BM") << withField<quint16>(bitmap, 0, 0x4142);
    QTest::newRow("an older header") << withField<quint32>(bitmap, 14, 12);
    QTest::newRow("no width") << withField<qint32>(bitmap, 18, 0);
    QTest::newRow("top-down") << withField<qint32>(bitmap, 22, -150);
    // The largest signed 32-bit number: a row size worked out from it in 32 bits would overflow.
    QTest::newRow("too wide for the bytes") << withField<qint32>(bitmap, 18, 0x7FFFFFFF);
    QTest::newRow("too tall for the bytes") << withField<qint32>(bitmap, 22, 0x7FFFFFFF);
    QTest::newRow("32 bits a pixel") << withField<quint16>(bitmap, 28, 32);
    QTest::newRow("run-length encoded") << withField<quint32>(bitmap, 30, 1);
    QTest::newRow("pixels inside the header") << withField<quint32>(bitmap, 10, 20);
    // Adding a size to this offset in 32 bits would wrap round to a small number: 0xFFFFFFF0 +
    // 0x20 gives 0x10.
    QTest::newRow("pixels past the end") << withField<quint32>(bitmap, 10, 0xFFFFFFF0);
}

void TestBitmap::otherBytesAreNotDecoded()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(decodeBitmap(bytes).isNull());
}

// The squirrel's rows marked as stored top-down: Qt's reader shows it upside down.
void TestBitmap::otherBitmapsAreReadByQt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("top-down.bmp"));
    QFile file(path);
    // Only the sign of the height may change, so this relies on the squirrel being 150 rows high.
    const QByteArray bytes = withField<qint32>(bytesOf(squirrel), 22, -150);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing writes out what is still buffered, so loadBitmap() finds the whole file.
    file.close();

    const QImage shown = loadBitmap(path);
    QVERIFY(!shown.isNull());
    // mirrored() flips top to bottom by default.
    QCOMPARE(shown, QImage(squirrel).mirrored());
}

QTEST_MAIN(TestBitmap)
#include "tst_bitmap.moc"
