#include "world/Digest.hpp"

#include "world/World.hpp"

#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsArray : std::false_type {};
template <typename T, std::size_t size>
struct IsArray<std::array<T, size>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsUniquePointer : std::false_type {};
template <typename T>
struct IsUniquePointer<std::unique_ptr<T>> : std::true_type {};

template <typename List, typename Item>
std::int32_t indexIn(const List& list, const Item* item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == item) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// FNV-1a over the bytes of each number the world's state lists, taken one by one in its order: a
// link as its target's place in the world's list (-1 for none), a list as its length and then its
// items, a value that may be absent as whether it is there and then the value.
class Fingerprint {
  public:
    explicit Fingerprint(const World& world) : world(world) {}

    template <typename Value>
    void operator()(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>) {
            unsigned char bytes[sizeof value];
            std::memcpy(bytes, &value, sizeof value);
            for (const unsigned char byte : bytes) {
                hash = (hash ^ byte) * 1099511628211ull;
            }
        } else if constexpr (std::is_same_v<Value, sf::Vector2f> ||
                             std::is_same_v<Value, sf::Vector2i>) {
            (*this)(value.x);
            (*this)(value.y);
        } else if constexpr (std::is_pointer_v<Value>) {
            using Target = std::remove_cv_t<std::remove_pointer_t<Value>>;
            static_assert(std::is_same_v<Target, Cell> || std::is_same_v<Target, Nutrient>,
                          "a link the digest does not know how to place");
            if constexpr (std::is_same_v<Target, Cell>) {
                (*this)(indexIn(world.cells, value));
            } else {
                (*this)(indexIn(world.nutrients, value));
            }
        } else if constexpr (IsVector<Value>::value) {
            (*this)(static_cast<std::uint32_t>(value.size()));
            for (const auto& item : value) {
                (*this)(item);
            }
        } else if constexpr (IsArray<Value>::value) {
            for (const auto& item : value) {
                (*this)(item); // a fixed length: nothing to tell
            }
        } else if constexpr (IsOptional<Value>::value) {
            (*this)(value.has_value());
            if (value) {
                (*this)(*value);
            }
        } else if constexpr (IsUniquePointer<Value>::value) {
            value->visitState(*this);
        } else {
            value.visitState(*this);
        }
    }

    std::uint64_t value() const { return hash; }

  private:
    const World& world;
    std::uint64_t hash = 1469598103934665603ull;
};

// Each kind of the world's state lists its fields for the digest beside them (visitState). A field
// added to one changes its size and stops the build here, until it is in that list (or the list
// says why it is not) and the size below is the new one. Sizes as x86-64's compilers lay them out.
#if defined(__x86_64__) && defined(__GLIBCXX__)
static_assert(sizeof(Nutrient) == 80, "a field of Nutrient may be missing from its visitState");
static_assert(sizeof(Cell) == 96, "a field of Cell may be missing from its visitState");
static_assert(sizeof(Boss) == 20, "a field of Boss may be missing from its visitState");
static_assert(sizeof(CellMenu) == 24, "a field of CellMenu may be missing from its visitState");
static_assert(sizeof(Division) == 32, "a field of Division may be missing from its visitState");
static_assert(sizeof(Respawn) == 16, "a field of Respawn may be missing from its visitState");
static_assert(sizeof(PriceTag) == 16, "a field of PriceTag may be missing from its visitState");
static_assert(sizeof(Random) == 144, "a field of Random may be missing from its visitState");
static_assert(sizeof(World) == 496, "a field of World may be missing from its visitState");
#endif

} // namespace

std::uint64_t digestOf(const World& world) {
    Fingerprint print(world);
    world.visitState(print);
    return print.value();
}
