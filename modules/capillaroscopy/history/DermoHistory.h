#pragma once
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

class DermoHistoryView;
class QVBoxLayout;

// The popup beside the pointer with a finger's (or a mole's) pictures from older
// examinations, one row per examination, never over the mark the pointer rests on. A top-level window without parent that blocks
// nothing; it hides when the pointer leaves it. Its owner fills, shows and deletes it.
class DermoHistory : public QWidget
{
    Q_OBJECT
public:
    explicit DermoHistory(QWidget* parent = nullptr);
    ~DermoHistory() override;

    DermoHistoryView* view() const { return m_view; }

    void deleteItems();
    void addTextItem(QString text, int row);
    void addPixmap(QPixmap pixmap, int column, int row, QString fileName);
    // x, y: the pointer's global position; keepClear: the mark under it (global). Shown
    // beside both and clear of them, so clicks meant for the mark reach it.
    void getHistory(int x, int y, int width, int height, QRect keepClear = QRect());

signals:
    void openImageSignal(QString fileName, QString date);

public slots:
    void openImageSlot(QString fileName, QString date);
    void hideDermoHistory();

protected:
    void leaveEvent(QEvent* event) override;

private:
    DermoHistoryView* m_view;
    QVBoxLayout* m_layout;
    bool m_hideOnLeave = true;
};
