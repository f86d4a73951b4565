#pragma once
#include "modules/capillaroscopy/data/CapillaryModuleDataBase.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class DermoDatabase;

// The combined module's data object, shared by its two tabs' data objects (each tab owns
// one): the open case and examination on the DermoDatabase (not owned), a current view
// slot (0 to 11 on the body map, 1000 on the hand map) and point. Moles are flag rows at a
// point; fingers are the rows of slot 1000 at their marker points. Every windowed lookup
// or write on slot 1000 sets the database's snap tolerance to 1 first: the body tab's
// tolerance would join neighbouring fingers. A signed examination is read-only here.
class DermoModuleData : public CapillaryModuleDataBase
{
    Q_OBJECT

public:
    DermoModuleData(PatientDatabase* database, QString tempFolder);
    ~DermoModuleData() override;

    // Names, ID number, birth date and gender.
    void reloadCaseRecord() override;
    void openExamination(QString date) override;
    // False when nothing was stored: the examination and its carried marks go in together.
    [[nodiscard, gnu::warn_unused_result]] bool newExamination() override;
    [[nodiscard, gnu::warn_unused_result]] int deleteFile(QString fileName) override;
    // The current finger's files of the current examination, alone in the temporary folder.
    [[nodiscard, gnu::warn_unused_result]] LaidOut getFiles() override;
    int amountOfFilesToExport() override;
    [[nodiscard, gnu::warn_unused_result]] QString exportCaseToDir(QString directory) override;
    QString getName() override;

    QStringList getMenuFingerFiles() override;
    QByteArray getFileData(QString fileName) override;
    QByteArray getHistoryFileData(QString date, QString fileName) override;
    [[nodiscard, gnu::warn_unused_result]] bool changeFileWithData(QString fileName, QByteArray data) override;
    void getImageAndText(QString fileName, QByteArray* text, QPixmap* picture) override;
    // L1, R1, L2, R2, ..., L5, R5; 1000 where a finger has no flag row.
    QList<int> getExaminationFlags() override;
    int getCurrentFingerFlag() override;
    int getMenuFingerFlag() override;
    int getFlagForExamAndFinger(QString date, QString finger) override;
    [[nodiscard, gnu::warn_unused_result]] bool setMenuFingerFlag(int flag) override;
    [[nodiscard, gnu::warn_unused_result]] bool deleteMenuFingerFlag() override;
    void getReportNotes(QStringList* notes, QList<bool>* states, QStringList* titles, QStringList* texts) override;
    QByteArray getSummary() override;
    [[nodiscard, gnu::warn_unused_result]] bool saveSummary(QByteArray data) override;
    // Eight texts, then acceptPhoto and signed.
    void getNotes(QStringList* notes, QList<bool>* states) override;
    // On a signed examination only the stored record itself is accepted again.
    [[nodiscard, gnu::warn_unused_result]] bool writeNotes(QStringList notes, QList<bool> states) override;
    enum class NotesWrite { Stored, RefusedSigned, Failed };
    // The record of any examination of any case, under the same signed rule; the current
    // examination's signed state is left as it is. writeFailureText() says why it was not stored.
    [[nodiscard]] NotesWrite writeNotesOf(int ofCase, const QString& examination, const QStringList& notes,
        const QList<bool>& states);
    void getHistoryFiles(QString date, QString finger, QStringList* names, QList<QByteArray>* thumbnails) override;
    // The finger's marker point on slot 1000 becomes current.
    void setCurrentFinger(QString finger) override;
    // Held here: by the current finger, or by the mole the current point lies on.
    StoredName storedName(const QString& fileName) override;

    // The files within the snap window of the current point, alone in the temporary folder.
    [[nodiscard]] LaidOut getFiles(QString examination);
    void getFiles(int x, int y, QStringList* names, QList<QByteArray>* data);
    // The view's files, or its own pictures, added to the temporary folder.
    [[nodiscard]] LaidOut getViewFiles();
    [[nodiscard]] LaidOut getViewImages();
    QByteArray getFileWithName(QString examination, QString fileName);
    // The first flag within the snap window, 1000 when there is none.
    int getFlagForExamAndXY(QString examination, int x, int y);
    QPoint getFlagXY(int x, int y);
    QStringList getFingerFiles(QString examination, QString finger);
    QStringList getFingerFiles(QString finger);
    QByteArray getFingerFile(QString examination, QString finger, QString fileName);
    // True when the database holds the finger's flag so.
    [[nodiscard]] bool writeFingerFlag(QString examination, QString finger, int flag);
    [[nodiscard]] bool deleteFingerFlag(QString examination, QString finger);
    // The signed flag as stored: the other tab's data object may have signed meanwhile.
    void readSignedState();

    // The picture with a green circle and a label at every point; null for no picture.
    QImage createImage(QList<QPoint> points, QStringList labels, QByteArray picture);
    // Moles by exact point, lettered a, b, ... (then aa, ab, ...): one prefix per mole
    // ("a, a2, a3") and two labels per point (a, a, ..., a2, a2, ...).
    void generatePrefix(QList<QPoint> points, QList<QPoint>* moles, QStringList* prefixes, QStringList* labels);

    int currentView() const { return currentViewId; }
    QPoint currentPoint() const { return QPoint(currentX, currentY); }
    int getGender() const { return gender; }

signals:
    void setLoading(int percent);

protected:
    // The picture of that name and its results file at the current finger or mole (see
    // removePairAt).
    [[nodiscard, gnu::warn_unused_result]] bool removeStoredPair(const QString& name) override;
    // The view's slot images of that name, and the picture and results files of that name at
    // exactly `at` (none without a position): another mole's or finger's files stay.
    [[nodiscard]] bool removePairAt(const QString& name, std::optional<QPoint> at);
    // The stored position of the file of that name at the current finger or mole.
    std::optional<QPoint> positionHere(const QString& name);
    // The same, or on a body view, whose list shows every mole's files, the position of the
    // view's first file of that name.
    std::optional<QPoint> positionOf(const QString& name);
    // The files of the current point and their flag once they are stored; false when not written.
    [[nodiscard, gnu::warn_unused_result]] bool storeFile(const QString& name, const QByteArray& data) override;
    [[nodiscard, gnu::warn_unused_result]] bool storeFileFlag() override;
    // Slot 1000's fingers lie closer together than the body tab's tolerance.
    void useFingerTolerance();
    // The label of the mole at that position among a view's moles: a to z, then aa, ab, ...
    QString moleLetter(int index) const;

    int currentX = 0;
    int currentY = 0;
    DermoDatabase* dermoDatabase;
    int currentViewId = 0;
    int gender = 0;
    const QString moleLetters;

private:
    // Where a file is kept, in the user's words: "finger R4 of the Hand Map", "a mole of
    // Image view nr.3" ("another mole" on the current view).
    QString placeText(int view, QPoint point) const;
    QString viewText(int view) const;
    [[nodiscard]] bool carryFingers(const QString& previous);
    [[nodiscard]] bool carryMoles(const QString& previous);
};
