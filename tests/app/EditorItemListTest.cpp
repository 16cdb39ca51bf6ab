// The editor's item list at its fixed 91 pixels shows every item's name whole.
#include "GameWindowServices.h"

#include <QComboBox>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

#include <memory>

namespace corridane {
namespace {

// Only the edit field matters: the list keeps its frame and drop-down arrow, so a name must fit
// the narrower text area and not the full 91 pixels.
TEST(EditorItemListTest, EveryItemNameFitsTheListsTextArea)
{
    GameWindowServices services;
    ASSERT_TRUE(services.Prepare());
    const std::unique_ptr<EditorWindow> editor(services.NewEditor());
    editor->show();
    auto* list = editor->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    // The width is pinned first, so the fit checked below holds at the width the editor really
    // gives the list.
    ASSERT_EQ(list->width(), 91);

    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    // The rectangle is taken from the current style for this very combo box, so it is the room
    // left for text once the frame and arrow are laid out.
    const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    // Matching the count against fEditMaze::ItemNames makes the loop below cover every name.
    ASSERT_EQ(list->count(), static_cast<int>(fEditMaze::ItemNames.size()));
    for (int i = 0; i < list->count(); ++i)
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), text.width())
            << list->itemText(i).toStdString() << " is cut to " << text.width() << " pixels";
}

}  // namespace
}  // namespace corridane
