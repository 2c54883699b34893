/*
 * Makes the buttons of popups and sizes them around their text. The overload that takes a message
 * wraps the sending in a callback and leaves the rest to the other one, which picks the pictures
 * and tags the parts. AutoLayoutButton and the popup's layout later find label and pictures by
 * those tags. Sizing is a separate step because a popup first has to know the largest text among
 * its buttons.
 */
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/system/Director.h"
#include "framework/ui/knButtonFrames.h"
#include "framework/ui/knLabel.h"
#include "framework/ui/knMenuItemSprite.h"
#include "framework/ui/knUI.h"
#include "framework/ui/knUIPopup.h"

using namespace engine;

namespace {

/// The stretchable centre of a button's picture, as if that had the reference size.
constexpr Rect INSETS{{100, 70}, {202, 75}};
constexpr Size INSETS_REFERENCE_SIZE{402, 215};

constexpr float HEIGHT_IN_TEXT_HEIGHTS = 2.1f;
constexpr float TOUCH_SCALE = 1.4f;

std::string PictureName(const std::string& text, knUIPopupBtnType type) {
    // The text is the name of the picture here, which is why CreateButton gives such a button no
    // label.
    if (type == knUIPopupBtnType::Image)
        return text;
    // Any other type is logged and still gets the green picture.
    if (type != knUIPopupBtnType::Green && type != knUIPopupBtnType::Red)
        knLog::Error("unsupported bg_type");
    return type == knUIPopupBtnType::Red ? "popup_button_red" : "popup_button_green";
}

bool IsNineSlice(const Node* image) {
    // Accepts null, as a button may have no pressed image.
    return image && image->getTag() == knUIPopup::BUTTON_NINE_SLICE_TAG;
}

} // namespace

knMenuItemSprite* knUIPopup::CreateButton(Node* menu, const std::string& text, std::function<void()> callback,
                                          knUIPopupBtnType bgType, float scale) {
    const bool plain = bgType == knUIPopupBtnType::Image;
    const auto createImage = [plain](const std::string& name) -> Node* {
        SpriteFrame* frame = Director::get().getSpriteFrames().require(name);
        // A plain picture goes without the nine-slice tag, so AutoLayoutButton leaves its size
        // alone.
        if (plain)
            return Sprite::createWithSpriteFrame(frame);
        Node* image = NineSliceSprite::createWithSpriteFrame(frame, _ScaleInsets(INSETS, INSETS_REFERENCE_SIZE, frame));
        image->setTag(BUTTON_NINE_SLICE_TAG);
        return image;
    };

    const knButtonFrames frames = knButtonFrames::Of(PictureName(text, bgType));
    Node* normal = createImage(frames.normal);
    // LargestFace looks for this tag among the button's children when there is no label.
    if (plain)
        normal->setTag(BUTTON_IMAGE_TAG);
    auto* button =
        knMenuItemSprite::create(normal, frames.pressed ? createImage(*frames.pressed) : nullptr, std::move(callback));

    if (knLabel* label = plain || text.empty() ? nullptr : knLabel::create(text)) {
        label->setTag(BUTTON_LABEL_TAG);
        label->setScale(scale);
        button->addChild(label);
    }
    button->setTouchScale(TOUCH_SCALE);
    menu->addChild(button);
    return button;
}

knMenuItemSprite* knUIPopup::CreateButton(Node* menu, const std::string& text, const std::string& uiMessage,
                                          knUIPopupBtnType bgType, knUIType uiType) {
    // Both values are captured by copy, since the callback outlives the arguments. The message is
    // sent even if it ends in a colon; that only keeps an unhandled one from being logged.
    const auto send = [uiMessage, uiType] {
        // A message without an action only closes its popup, so nobody has to handle it.
        if (!uiMessage.empty() && !knUI::UICallback(uiMessage, uiType) && !uiMessage.ends_with(':'))
            knLog::Error("unhandled ui message %s (popup)", uiMessage.c_str());
    };
    knMenuItemSprite* button = CreateButton(menu, text, send, bgType);
    button->setName("mi " + uiMessage);
    button->getNormalImage()->setName(uiMessage);
    return button;
}

void knUIPopup::AutoLayoutButton(MenuItemSprite* button, float width, float height) {
    Node* label = button->getChildByTag(BUTTON_LABEL_TAG);
    // The content size does not include the label's own scale, so that is multiplied in. Without a
    // label the side is 0.
    if (width < 0)
        width = label ? label->getContentSize().width * label->getScaleX() : 0;
    if (height < 0)
        height = label ? label->getContentSize().height * label->getScaleY() : 0;

    const float buttonHeight = HEIGHT_IN_TEXT_HEIGHTS * height;
    // A text of 200 by 40 gives a height of 84 and a width of 200 + 42 = 242, which leaves 21 at
    // each end.
    const Size size{width + buttonHeight / 2, buttonHeight};
    if (IsNineSlice(button->getNormalImage())) {
        button->getNormalImage()->setContentSize(size);
        // The button takes the size of its picture because _SpreadButtons spaces the buttons by
        // their content size.
        button->setContentSize(size);
        if (label)
            label->setPosition(size.at(CENTER));
    }
    // Checked apart from the normal image, and sized alike so that the button does not change size
    // when pressed.
    if (IsNineSlice(button->getPressedImage()))
        button->getPressedImage()->setContentSize(size);
}
