/*
 * Shares a text, with a picture of a node where one can be made and written, and falls back to the
 * text alone otherwise. The analytics event is added right after the request, without waiting for
 * the file.
 */
#include "framework/services/knShare.h"

#include "engine/render/RenderTarget.h"
#include "framework/core/knGame.h"
#include "framework/services/knAnalytics.h"
#include "framework/ui/knGraphics.h"

namespace {

constexpr const char* CHANNEL = "share";
constexpr const char* PICTURE_FILE = "image.jpg";

/// Null when no picture can be made.
engine::RenderTarget* Photograph(engine::Node& node) {
    // The picture is as large as the safe area, not the node, with fractions of a unit cut off.
    const engine::Size size = knGraphics::Get->GetSafeArea().size;
    auto* picture = engine::RenderTarget::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (picture)
        picture->draw(node);
    return picture;
}

} // namespace

void knShare::Share(const std::string& text, engine::Node* node) {
    // With no cache folder, the picture's name alone would put it wherever the program was started.
    const bool hasFolder = !knGame::_cache_dir.Get().empty();
    if (engine::RenderTarget* picture = node && hasFolder ? Photograph(*node) : nullptr) {
        const std::string path = knGame::_cache_dir.Get() + PICTURE_FILE;
        // The text and path are captured by copy because the callback may run after Share has
        // returned. A failed write still shares the text.
        picture->saveToFile(path, [text, path](bool written) {
            knGame::CallToPlatform(CHANNEL, written ? knGame::Texts{text, path} : knGame::Texts{text});
        });
    } else {
        knGame::CallToPlatform(CHANNEL, {text});
    }
    if (knAnalytics::Get)
        knAnalytics::Get->AddEvent(knAnalytics::EventShare);
}
