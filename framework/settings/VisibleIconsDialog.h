#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>

class CheckBoxWithId;
class QCheckBox;
class QLabel;
class QLineEdit;

// The "Enabled Functions" page of the preferences: which of the main window's actions
// are offered, per settings group, optionally behind a password. The lock lives only in
// the user interface; the settings file stays writable by the user.
class VisibleIconsDialog : public QGroupBox
{
    Q_OBJECT
public:
    enum Group { Measurement, File, Edit, Other, Database, GroupCount };

    VisibleIconsDialog();

    void setModuleName(const QString& group);
    QString moduleName() const { return m_moduleName; }
    void save();
    void passwordProtected();
    void unProtected();

    bool isLocked() const { return m_locked; }
    bool isLoaded() const { return m_loaded; }
    QGroupBox* groupBox(Group g) const { return m_groups[g]; }
    const QList<CheckBoxWithId*>& entries(Group g) const { return m_entries[g]; }
    QLineEdit* passwordField() const { return m_password; }
    QCheckBox* protectBox() const { return m_protect; }
    QLabel* unlockLabel() const { return m_unlockLabel; }

    // Settings sub-group of a function group ("Measurement Functions", ...).
    static QString settingsGroup(Group g);
    static int entryCount(Group g);

public slots:
    void show();
    void passwordTextChanged(const QString& text);

private:
    bool matchesPassword(const QString& text) const;
    bool matchesRecoveryCode(const QString& text) const;
    void replaceClearPassword(const QString& text);

    bool m_locked = false;
    bool m_loaded = false;
    QString m_moduleName;
    // What typed text is checked against while locked.
    QString m_verifier;
    bool m_verifierIsHash = false;

    QLabel* m_unlockLabel = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_protect = nullptr;
    QGroupBox* m_groups[GroupCount] = {};
    QList<CheckBoxWithId*> m_entries[GroupCount];
};
