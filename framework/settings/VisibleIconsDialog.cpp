#include "framework/settings/VisibleIconsDialog.h"

#include "framework/settings/AppSettings.h"
#include "framework/settings/PasswordHash.h"
#include "framework/settings/PrefsImages.h"
#include "framework/ui/CheckBoxWithId.h"
#include "framework/ui/Trace.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const char* const ViewerGroup = "Corvane";
const char* const PageGroup = "Enabled Functions";
const char* const RecoveryKey = "Enabled Functions/Recovery Code Hash";

// The built-in recovery code, only as a salted hash; administrators replace it with
// "Enabled Functions/Recovery Code Hash".
const char* const DefaultRecoveryHash =
    "4dfe25f3b5b6e6d44fd4927c66c01edb:ed9cee2d7fc61ac602e66eba563022570893bbc4bc30965e6586810c9a2c1a55";

const char* const MeasurementIcons[] = {
    "measurement/calibrate-new.png", "measurement/Line.png", "measurement/SmartLine.png",
    "measurement/Curve.png", "measurement/Area.png", "measurement/Polygon.png", "measurement/Angle3p.png",
    "measurement/angle2l.png", "measurement/circle3p.png", "measurement/circlebr.png", "measurement/Count.png"};
const char* const FileIcons[] = {
    "file/Open image folder.png", "file/Save as.tif", "file/save copy as.tif", "file/Zoom-in-blue.png",
    "file/Zoom-out-blue.png", "file/Zoom-fit.png", "file/Full screen blue.png", "dermatoscopy/moveIcon.png",
    "file/Compare_yellow.png", "file/Compare_live yellow.png", "file/Image adjustment.png",
    "file/inputdevice.png", "file/Input device.png", "file/resolutionnew.png", "file/gears_green.png",
    "file/digital_camera_icon.png", "Record/Video1.png"};
const char* const EditIcons[] = {
    "tools/select copy.png", "tools/Undo copy.png", "tools/redo copy.png", "tools/Ereaser.png",
    "tools/rectangle.png", "tools/Grid-green.png", "tools/Cross-green.png", "tools/ruler-green.png",
    "tools/Graticule logo.png", "tools/annotline.png", "tools/Text-colour.png", "tools/Change color.png"};
const char* const DatabaseIcons[] = {"database/Add_case.tif", "database/Database.tif"};

QString iconPath(VisibleIconsDialog::Group g, int i)
{
    const char* rel = nullptr;
    switch (g) {
    case VisibleIconsDialog::Measurement: rel = MeasurementIcons[i]; break;
    case VisibleIconsDialog::File: rel = FileIcons[i]; break;
    case VisibleIconsDialog::Edit: rel = EditIcons[i]; break;
    case VisibleIconsDialog::Database: rel = DatabaseIcons[i]; break;
    default: return QString();
    }
    return QStringLiteral(":/Corvane/images/") + QString::fromUtf8(rel);
}
}

QString VisibleIconsDialog::settingsGroup(Group g)
{
    switch (g) {
    case Measurement: return QStringLiteral("Measurement Functions");
    case File: return QStringLiteral("File Functions");
    case Edit: return QStringLiteral("Edit Functions");
    case Other: return QStringLiteral("Other Functions");
    case Database: return QStringLiteral("Database Functions");
    default: return QString();
    }
}

int VisibleIconsDialog::entryCount(Group g)
{
    static const int counts[GroupCount] = {11, 17, 12, 1, 2};
    return counts[g];
}

VisibleIconsDialog::VisibleIconsDialog()
    : QGroupBox(nullptr)
    , m_moduleName(QString::fromLatin1(ViewerGroup))
{
    CV_TRACE();
    initPrefsImages();

    const QString titles[GroupCount] = {tr("Measurements Functions"), tr("Files Functions"), tr("Edits Functions"),
        tr("Other Functions"), tr("Database Functions")};

    auto* page = new QVBoxLayout(this);
    page->setAlignment(Qt::AlignTop);
    for (int g = 0; g < GroupCount; ++g) {
        auto* box = new QGroupBox(titles[g], this);
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(10);
        grid->setVerticalSpacing(10);
        for (int i = 0; i < entryCount(Group(g)); ++i) {
            auto* row = new QHBoxLayout;
            auto* picture = new QLabel;
            if (g == Other) {
                picture->setText(tr("Image Information"));
            } else {
                const QPixmap icon(iconPath(Group(g), i));
                picture->setPixmap(icon.scaled(25, 25, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
            auto* check = new CheckBoxWithId(i);
            row->addStretch();
            row->addWidget(picture);
            row->addWidget(check);
            row->addStretch();
            grid->addLayout(row, i / 4, i % 4);
            m_entries[g].append(check);
        }
        m_groups[g] = box;
        page->addWidget(box);
    }
    page->addSpacing(20);

    auto* passwordRow = new QHBoxLayout;
    m_unlockLabel = new QLabel(tr("Type Password to Unlock:"), this);
    m_unlockLabel->hide();
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    m_protect = new QCheckBox(tr("Password Protect"), this);
    passwordRow->addWidget(m_unlockLabel);
    passwordRow->addWidget(m_password);
    passwordRow->addWidget(m_protect);
    page->addLayout(passwordRow);

    connect(m_password, &QLineEdit::textChanged, this, &VisibleIconsDialog::passwordTextChanged);
}

void VisibleIconsDialog::setModuleName(const QString& group)
{
    m_moduleName = group;
}

void VisibleIconsDialog::show()
{
    CV_TRACE() << m_moduleName;
    AppSettings s;
    s.beginGroup(m_moduleName);
    s.beginGroup(QString::fromLatin1(PageGroup));
    for (int g = 0; g < GroupCount; ++g) {
        const QString prefix = settingsGroup(Group(g)) + QLatin1Char('/');
        for (CheckBoxWithId* check : qAsConst(m_entries[g])) {
            const QString key = prefix + QString::number(check->id());
            if (s.contains(key))
                check->setChecked(s.value(key).toBool());
        }
    }
    if (s.value(QStringLiteral("Password Protected")).toBool()) {
        passwordProtected();
        m_verifierIsHash = s.contains(QStringLiteral("Password Hash"));
        m_verifier = s.value(m_verifierIsHash ? QStringLiteral("Password Hash") : QStringLiteral("Password")).toString();
    }
    s.endGroup();
    s.endGroup();
    m_loaded = true;
    QGroupBox::show();
}

void VisibleIconsDialog::save()
{
    CV_TRACE();
    if (!m_loaded || m_locked)
        return;
    AppSettings s;
    s.beginGroup(m_moduleName);
    s.beginGroup(QString::fromLatin1(PageGroup));
    s.setValue(QStringLiteral("Password Protected"), m_protect->isChecked());
    s.setValue(QStringLiteral("Password Hash"), PasswordHash::make(m_password->text()));
    s.remove(QStringLiteral("Password"));
    for (int g = 0; g < GroupCount; ++g) {
        const QString prefix = settingsGroup(Group(g)) + QLatin1Char('/');
        for (CheckBoxWithId* check : qAsConst(m_entries[g]))
            s.setValue(prefix + QString::number(check->id()), check->isChecked());
    }
    s.endGroup();
    s.endGroup();
}

void VisibleIconsDialog::passwordProtected()
{
    CV_TRACE();
    m_unlockLabel->show();
    m_password->clear();
    for (QGroupBox* box : m_groups)
        box->hide();
    m_protect->hide();
    // Last, so emptying the field above is not taken as typed text.
    m_locked = true;
}

void VisibleIconsDialog::unProtected()
{
    CV_TRACE();
    m_unlockLabel->hide();
    m_groups[Measurement]->show();
    m_groups[File]->show();
    m_groups[Edit]->show();
    m_groups[Other]->show();
    m_groups[Database]->setVisible(m_moduleName != QLatin1String(ViewerGroup));
    m_protect->show();
    m_locked = false;
}

void VisibleIconsDialog::passwordTextChanged(const QString& text)
{
    CV_TRACE();
    if (!m_locked)
        return;
    const bool password = matchesPassword(text);
    if (!password && !matchesRecoveryCode(text))
        return;
    if (password && !m_verifierIsHash)
        replaceClearPassword(text);
    unProtected();
    m_protect->setChecked(true);
}

bool VisibleIconsDialog::matchesPassword(const QString& text) const
{
    if (m_verifierIsHash)
        return PasswordHash::matches(m_verifier, text);
    // An older clear password; compared the same way so timing tells nothing.
    return PasswordHash::constantTimeEquals(m_verifier.toUtf8(), text.toUtf8());
}

bool VisibleIconsDialog::matchesRecoveryCode(const QString& text) const
{
    AppSettings s;
    const QString key = QString::fromLatin1(RecoveryKey);
    const QString stored = s.contains(key) ? s.value(key).toString() : QString::fromLatin1(DefaultRecoveryHash);
    return PasswordHash::matches(stored, text);
}

// A clear password left by older settings is replaced by its hash at the first unlock,
// so it does not stay in the file until the next save.
void VisibleIconsDialog::replaceClearPassword(const QString& text)
{
    AppSettings s;
    s.beginGroup(m_moduleName);
    s.beginGroup(QString::fromLatin1(PageGroup));
    m_verifier = PasswordHash::make(text);
    m_verifierIsHash = true;
    s.setValue(QStringLiteral("Password Hash"), m_verifier);
    s.remove(QStringLiteral("Password"));
    s.endGroup();
    s.endGroup();
}
