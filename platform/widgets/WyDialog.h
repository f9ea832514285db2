#pragma once

#include <QDialog>

class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

namespace WYGUI {

class WyDialogTitle;

/// A frameless dialog with its own title bar above a central widget. It is opaque, so it needs no compositor.
class WyDialog : public QDialog
{
    Q_OBJECT

public:
    enum DialogFlag_e { NoTitleButtons = 0, CloseButton = 1, MinimizeButton = 2, MaximizeButton = 4 };
    Q_DECLARE_FLAGS(DialogFlags, DialogFlag_e)
    enum class Stretch_e { None = 0, Horizontal = 1, Both = 2 };

    explicit WyDialog(QWidget* parent = nullptr, DialogFlags flags = CloseButton);
    WyDialog(const QString& name, const QSize& size, QWidget* parent, DialogFlags flags = CloseButton);
    ~WyDialog() override;

    /// Ends every dialog of this library that is inside exec(), the innermost first, as rejected.
    static void QuitExec();
    int exec() override;
    /// Shown or hidden by the program, the dialog ends a fade that runs.
    void setVisible(bool visible) override;

    /// The parent of the dialog's form; it has no layout yet.
    QWidget* GetCentralWidget() const { return m_pCentral; }

    // Title bar
    void SetTitle(const QString& title);
    void SetTitleTip(const QString& tip);
    void SetTitleAlignment(Qt::Alignment alignment);
    int GetTitleHeight() const;
    /// Lets a double click on the title maximise and restore the dialog.
    void SetOpenDoubleClickTitle(bool enable);

    /// Lets the user resize the dialog at its edges.
    void SetSupportStretch(Stretch_e stretch);

    /// While on (the default), the user's close (the close button, Escape, the window manager's close request) fades
    /// the window out briefly first; the program's closes, the close slot's included, take effect at once.
    void SetCloseAnimaEnable(bool enable);
    /// While the user's close waits for the fade.
    bool IsFadingOut() const;

public slots:
    /// The close button, Escape and the window manager's close request all end here. Closes the dialog, after the
    /// close animation when the user asked for the close.
    virtual void OnCloseBtmClicked();

protected:
    /// Adds a row below the central widget.
    void AddFooter(QWidget* footer);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Qt::Edges EdgesAt(const QPoint& point) const;
    void UpdateEdgeCursor(Qt::Edges edges);
    friend class WyDialogTitle;
    /// The user's close: through the close slot, faded.
    void RequestClose();
    void StopCloseAnimation();

    DialogFlags m_flags;
    Stretch_e m_eStretch = Stretch_e::None;
    QVBoxLayout* m_pLayout;
    WyDialogTitle* m_pTitle;
    QWidget* m_pCentral;
    bool m_bCloseAnima = true;
    bool m_bUserClose = false;
    QPropertyAnimation* m_pCloseFade = nullptr;
};

} // namespace WYGUI

Q_DECLARE_OPERATORS_FOR_FLAGS(WYGUI::WyDialog::DialogFlags)
