// Keeps the GUI library non-empty until its windows arrive.
namespace velorim::gui {
int guiLibraryAnchor = 0;
}
