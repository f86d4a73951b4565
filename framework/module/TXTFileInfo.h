#pragma once
#include <QString>
#include <QWidget>

#include <memory>

class BoxStacking;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

// The comments editor of a results text: shows what follows "Comments:" and hands the
// whole text back with the edited comments; a text without that line (an older file) gets
// it added. The hint is a placeholder, never stored. A modal dialog with the window
// manager's frame, centred over the window it belongs to, the keys going to the text.
class TXTFileInfo : public QWidget
{
    Q_OBJECT
public:
    explicit TXTFileInfo(QWidget* parent = nullptr);
    ~TXTFileInfo() override;

    // Fills the editor and shows the window; returns at once.
    void exec(QString fileName, QString text);
    // After comments the case database did not take: the stored text is the one edited, and
    // the editor shows the comments of the typed text again, so OK tries once more.
    void execAgain(QString fileName, QString storedText, QString typedText);

    QTextEdit* editor() const { return m_editor; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

public slots:
    void okReleased();

signals:
    void txtFileChanged(QString fileName, QString text);
    // OK with the stored comments in the editor: nothing to store.
    void leftAsStored(QString fileName);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // What follows the text's first "Comments:" (less the line break after it), "" without one.
    static QString commentsOf(const QString& text);

    QVBoxLayout* m_mainLayout;
    QGroupBox* m_group;
    QHBoxLayout* m_groupLayout;
    QTextEdit* m_editor;
    QHBoxLayout* m_buttons;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QString m_text;
    QString m_fileName;
    QString m_loaded;   // the editor's text as exec left it
    std::unique_ptr<BoxStacking> m_stacking;   // while shown
};
