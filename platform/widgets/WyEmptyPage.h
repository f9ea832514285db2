#pragma once

#include <QWidget>

class QLabel;

namespace WYGUI {

/// A picture above a line of text, in place of a list that has nothing to show. Starts as "No data".
class WyEmptyPage : public QWidget
{
    Q_OBJECT

public:
    explicit WyEmptyPage(QWidget* parent = nullptr);

    void SetText(const QString& text);
    void SetImage(const QString& path);
    /// The gap between picture and text.
    void SetSpacing(int pixels);
    /// A fixed area for the text, centred under the picture.
    void SetTextSize(const QSize& size);

private:
    QLabel* m_pImage;
    QLabel* m_pText;
};

} // namespace WYGUI
