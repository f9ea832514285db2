#pragma once

#include <QTextEdit>

namespace MonitorUI {

/// A read-only text in which web addresses are links.
class HyperTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit HyperTextEdit(QWidget* parent = nullptr);

    /// The address that touches the position in the line, or an empty text.
    static QString AddressAt(const QString& strLine, int iPosition);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void MarkLinks();

    bool m_bLinksMarked = false;
};

} // namespace MonitorUI
