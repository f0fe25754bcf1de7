#include "client/reply/Codec.h"

#include <QtEndian>

// With the sanitizers, g++ 12 inlines one half of msgpack's own new and delete and takes the two for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <msgpack.hpp>
#pragma GCC diagnostic pop

namespace client {
namespace {

using Value = msgpack::object;

template <class T>
concept Layout = requires(T record) {
    record.Fields();
};

/// Walks a message without building anything. Unpacking allocates whatever a header announces, so it runs only on a
/// message whose announced elements have all been seen.
class Inspector : public msgpack::null_visitor {
public:
    bool start_array(std::uint32_t size) {
        elements_ += size;
        return size <= kLongestList && elements_ <= kMostElements && ++depth_ <= kMaxDepth;
    }
    bool end_array() { return --depth_ >= 0; }
    bool start_map(std::uint32_t size) { return start_array(size); }
    bool end_map() { return end_array(); }

private:
    static constexpr int kMaxDepth = 64;
    // About ten times the longest list that the game shows, a ranking of 10,000 players in 80,000 elements. An element
    // takes one byte to send, some twenty-five once unpacked and a nil row some two hundred once read, so a short reply
    // could otherwise still ask for a gigabyte.
    static constexpr std::uint64_t kLongestList = 100'000;
    static constexpr std::uint64_t kMostElements = 1'000'000;
    int depth_ = 0;
    std::uint64_t elements_ = 0;
};

msgpack::object_handle Unpack(const QByteArray& bytes) {
    Inspector inspector;
    if (!msgpack::parse(bytes.constData(), bytes.size(), inspector)) {
        throw DecodeError("it ends early, is nested too deeply, holds too many elements or is no MessagePack");
    }
    return msgpack::unpack(bytes.constData(), bytes.size());
}

const msgpack::object_array& Elements(const Value& value) {
    if (value.type != msgpack::type::ARRAY) throw msgpack::type_error();
    return value.via.array;
}

/// A class only so that its overloads can call each other in any order.
struct Reader {
    static void Read(const Value& value, int& out) { value.convert(out); }
    static void Read(const Value& value, bool& out) { value.convert(out); }
    static void Read(const Value& value, float& out) { value.convert(out); }
    static void Read(const Value& value, TimeSpan& out) { out = TimeSpan(value.as<std::int64_t>()); }

    static void Read(const Value& value, QString& out) {
        if (value.is_nil()) return;
        if (value.type != msgpack::type::STR) throw msgpack::type_error();
        out = value.via.str.size == 0 ? QString("") : QString::fromUtf8(value.via.str.ptr, value.via.str.size);
    }

    template <class T>
    static void Read(const Value& value, std::optional<T>& out) {
        if (!value.is_nil()) Read(value, out.emplace());
    }

    template <class T>
    static void Read(const Value& value, std::vector<T>& out) {
        for (const Value& element : Elements(value)) Read(element, out.emplace_back());
    }

    template <Layout T>
    static void Read(const Value& value, T& out) {
        const auto& elements = Elements(value);
        std::uint32_t key = 0;
        const auto readNext = [&](auto& field) {
            field = {};
            if (key < elements.size) Read(elements.ptr[key++], field);
        };
        std::apply([&](auto&... fields) { (readNext(fields), ...); }, out.Fields());
        if constexpr (requires { requires T::UseRestData; }) out.RestStart();
    }
};

class Writer {
public:
    QByteArray Bytes() const { return {buffer_.data(), static_cast<qsizetype>(buffer_.size())}; }

    void Write(int number) { packer_.pack(number); }
    void Write(bool flag) { packer_.pack(flag); }
    void Write(TimeSpan span) { packer_.pack(span.count()); }

    /// The library would write a whole number as an integer.
    void Write(float number) {
        char bytes[1 + sizeof number] = {'\xCA'};
        qToBigEndian(number, bytes + 1);
        buffer_.write(bytes, sizeof bytes);
    }

    void Write(const QString& text) { text.isNull() ? packer_.pack_nil() : packer_.pack(text.toStdString()); }

    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : void(packer_.pack_nil());
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        packer_.pack_array(static_cast<std::uint32_t>(list.size()));
        for (const T& element : list) Write(element);
    }

    template <Layout T>
    void Write(const T& record) {
        packer_.pack_array(std::tuple_size_v<decltype(record.Fields())>);
        std::apply([this](const auto&... fields) { (Write(fields), ...); }, record.Fields());
    }

private:
    msgpack::sbuffer buffer_;
    msgpack::packer<msgpack::sbuffer> packer_{buffer_};
};

}  // namespace

template <class Reply>
std::optional<Reply> Decode(const QByteArray& bytes) {
    try {
        std::optional<Reply> reply;
        Reader::Read(Unpack(bytes).get(), reply);
        return reply;
    } catch (const msgpack::type_error&) {
        throw DecodeError("an element has the wrong type");
    } catch (const msgpack::unpack_error& error) {
        throw DecodeError(error.what());
    }
}

template <class Reply>
QByteArray Encode(const std::optional<Reply>& reply) {
    Writer writer;
    writer.Write(reply);
    return writer.Bytes();
}

QString LastText(const QByteArray& message) {
    try {
        const msgpack::object_handle handle = Unpack(message);
        const Value& value = handle.get();
        if (value.type != msgpack::type::ARRAY || value.via.array.size == 0) return {};
        const Value& last = value.via.array.ptr[value.via.array.size - 1];
        if (last.type != msgpack::type::STR) return {};
        return QString::fromUtf8(last.via.str.ptr, last.via.str.size);
    } catch (const std::exception&) {
        return {};
    }
}

namespace {

/// The message without its last `dropped` elements, and with `text` after them if there is one.
QByteArray Rewrite(const QByteArray& message, std::uint32_t dropped, const std::optional<QString>& text) {
    try {
        const msgpack::object_handle handle = Unpack(message);
        const auto& elements = Elements(handle.get());
        const std::uint32_t kept = elements.size - std::min(dropped, elements.size);
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        packer.pack_array(kept + (text ? 1 : 0));
        for (std::uint32_t i = 0; i < kept; ++i) packer.pack(elements.ptr[i]);
        if (text) packer.pack(text->toStdString());
        return QByteArray(buffer.data(), static_cast<qsizetype>(buffer.size()));
    } catch (const msgpack::type_error&) {
        throw DecodeError("it is no array");
    } catch (const msgpack::unpack_error& error) {
        throw DecodeError(error.what());
    }
}

}  // namespace

QByteArray AppendText(const QByteArray& message, const QString& text) {
    return Rewrite(message, 0, text);
}

QByteArray WithoutLast(const QByteArray& message) {
    return Rewrite(message, 1, std::nullopt);
}

#define INSTANTIATE(Reply)                                          \
    template std::optional<Reply> Decode<Reply>(const QByteArray&); \
    template QByteArray Encode<Reply>(const std::optional<Reply>&);
CLIENT_REPLY_TYPES(INSTANTIATE)

}  // namespace client
