#pragma once

#include "engine/system/Color.h"
#include "engine/system/Files.h"
#include "framework/core/knDeployment.h"
#include "framework/core/knManager.h"
#include "framework/core/knSingleton.h"
#include "framework/save/knFileFormat.h"

#include <json/forwards.h>

#include <map>
#include <string_view>
#include <type_traits>

/// A moment of the local calendar.
struct knDateTime {
    int year = 0;
    /// January is 0.
    int month = 0;
    /// From 1.
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// 1 January is 0.
    int year_day = 0;
};

struct knTimeSpan {
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

/// The library's toolbox: static helpers for texts, data files, links and JSON. The instance is there for the clock
/// and the calendar, which each platform supplies. A character here is a byte.
class knGenerics : public knManager, public knSingleton<knGenerics> {
public:
    using Texts = std::vector<std::string>;
    using TextMap = std::map<std::string, std::string>;

    static constexpr const char* WHITESPACE = " \n\r\t\f\v";
    static constexpr int NO_LIMIT = -1;

    static constexpr const char* FacebookURL = knDeployment::FACEBOOK_URL;
    static constexpr const char* TwitterURL = knDeployment::TWITTER_URL;
    static constexpr const char* InstagramURL = knDeployment::INSTAGRAM_URL;
    static constexpr const char* DiscordURL = knDeployment::DISCORD_URL;
    static constexpr const char* WebURL = knDeployment::WEB_URL;
    static constexpr const char* PrivacyPolicyURL = knDeployment::PRIVACY_POLICY_URL;
    static constexpr const char* TermsOfUseURL = knDeployment::TERMS_OF_USE_URL;

    ~knGenerics() override;

    // Time

    /// Whole seconds since 1970.
    virtual std::int64_t GetUTCTime() const = 0;
    virtual void Sleep(float seconds) const = 0;

    /// Of `when`, in seconds since 1970, or else of the present.
    virtual knDateTime GetLocalDateTime(std::optional<std::int64_t> when = std::nullopt) const = 0;

    /// Leaves the days at 0, however many hours there are.
    static knTimeSpan ConvertToHMS(int seconds);
    static knTimeSpan ConvertToDHMS(int seconds);

    // Hexadecimal and colours

    static std::uint8_t HexCharToChar(char digit);
    static std::uint8_t Hex2CharsToChar(const char* digits);
    static std::uint8_t Hex2CharsToChar(const char16_t* digits);

    /// As "#rrggbb". A text of any other form reads as white.
    static std::string Color3B2Hex(engine::Color3B colour);
    static engine::Color3B Hex2Color3B(std::string_view text);

    // Texts

    /// Replaces until no occurrence is left, also those that a replacement forms with its neighbours. Does nothing
    /// when the pattern is empty or occurs in the replacement.
    static std::string Replace(std::string text, std::string_view pattern, std::string_view replacement);

    /// Keeps ASCII letters and digits, space, '-' and '_'.
    static std::string Sanitize(std::string text);

    static std::string RTrim(std::string_view text);
    static std::string LTrim(std::string_view text);
    static std::string Trim(std::string_view text);
    static std::string LastNCharacters(std::string_view text, int count);

    /// Appends the parts, empty ones included. With a limit of 2 or more, the entry that brings the list to that size
    /// is all the rest of the text.
    static void SplitWithDelim(std::string_view text, char delimiter, Texts& parts, int limit = NO_LIMIT);
    static Texts SplitWithDelim(std::string_view text, char delimiter, int limit = NO_LIMIT);

    /// A final line feed starts no further line.
    static void SplitEachLine(std::string_view text, Texts& lines);
    static Texts SplitEachLine(std::string_view text);

    static std::string Join(const Texts& parts, const char* separator);
    static TextMap StringToMap(std::string_view text, char pairSeparator, char keySeparator);
    static std::string MapToString(const TextMap& map, char pairSeparator, char keySeparator);
    static std::string Rot13(std::string text);

    /// Removes "<tag>" and "</tag>", and unless `keepContent` is set, what they enclose.
    static std::string RemoveTags(std::string text, const std::string& tag, bool keepContent);

    /// A float gets six significant digits.
    template <class T>
    static std::string to_string(T value) {
        if constexpr (std::is_floating_point_v<T>)
            return knFormat("%g", static_cast<double>(value));
        else
            return std::to_string(value);
    }

    /// The low half of my_hash::hash_string.
    static std::uint32_t Hash(std::string_view text);

    // Data files

    /// False, with the output unchanged, for a file that is missing, empty, not in that format or stored in more than
    /// `limit` bytes, and for one that the system could not read; `failure` then tells which, an empty file or a wrong
    /// format being damaged, and `why` receives the system's reason when it gave one.
    static bool LoadFile(const std::string& path, std::string& text, knFileFormat format);
    static bool LoadFile(const std::string& path, engine::Bytes& bytes, knFileFormat format,
                         std::uint64_t limit = engine::files::MAX_DATA_FILE_SIZE,
                         engine::files::ReadFailure* failure = nullptr, std::string* why = nullptr,
                         engine::files::Links links = engine::files::Links::Followed);

    /// Spare names are counted up to this; a folder that has them all taken is not searched for ever.
    static constexpr int MAX_SPARE_NAMES = 1000;

    /// Renames a damaged file to the first free name of the form path.unreadN, out of the way of the program and kept
    /// for whoever wants to look at it; the new path, or nothing when the file could not be moved, and `why` then
    /// receives the reason. A move that a power cut may still undo counts as made, as the file would only be found
    /// under its name again, and set aside anew. A file that took its spare name as a link but could not lose its own
    /// counts as not moved: the caller goes round it as before, and the spare name holds the same bytes, which nothing
    /// reads or writes through.
    static std::optional<std::string> SetAsideFile(const std::string& path, std::string* why = nullptr);

    /// On false nothing is left under the name, and `why` receives the reason.
    static bool SaveFile(const std::string& path, std::string_view text, knFileFormat format);
    static bool SaveFile(const std::string& path, const engine::Bytes& bytes, knFileFormat format,
                         std::string* why = nullptr);

    /// Decodes in place.
    static bool DecodeKN(engine::Bytes& bytes, knFileFormat format);

    // Links

    static bool OpenURL(const std::string& link);
    static std::string MailURL();

    /// The share page of the game with that short code; of this game when the code is empty.
    static std::string ShareURL(const std::string& code = {});
    static std::string MoreGamesURL();

    /// Opens the game's page in the store.
    static void RateGame();

    // JSON

    /// Objects merge by key and arrays by index, but an array under one of `arrayKeys` is appended to.
    static Json::Value MergeJson(const Json::Value& base, const Json::Value& other, const Texts& arrayKeys);

protected:
    knGenerics() : knSingleton(this, "already a knGenerics") {}
};
