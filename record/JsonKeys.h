#pragma once
// The open arrays and objects of the JSON grammar scanner (record/JsonGrammar.h) and the keys
// of the open objects, so that a key given twice in one object is found in time linear in the
// text: a handful of keys are compared in turn, more are hashed.

#include <QByteArray>
#include <QString>

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quelvo::Record {

/// A key as its UTF-8 bytes: a slice of the text when it holds no escape (such a slice is its
/// UTF-8 form already), else its decoded form.
struct JsonKey
{
    int begin = 0;
    int length = 0;
    int decoded = -1; ///< index into the decoded forms, or -1
    int line = 0;
    int column = 0;
    int latest = -1; ///< on a key's first occurrence in its object: its latest repetition, or -1
};

/// An open array or object.
struct JsonFrame
{
    bool array = false;
    int items = 0; ///< items (or members) so far
    int openLine = 0; ///< where its bracket stands, from 1
    int openColumn = 0;
    int firstKey = 0; ///< where this object's keys start in JsonKeys
    int firstDecoded = 0; ///< and their decoded forms
    int member = -1; ///< the key this value stands under in its object, or -1
    /// For an object of many keys: its keys as views of the text or of their decoded forms,
    /// which stay in place while the object is open.
    std::unique_ptr<std::unordered_map<std::string_view, int>> index;
};

/// The keys of the open objects of a text, in the order they stand.
class JsonKeys
{
public:
    explicit JsonKeys(const char *text) : m_s(text) { }

    /// Marks where the keys of the container @p f, opened now, start.
    void open(JsonFrame &f) const
    {
        f.firstKey = int(m_keys.size());
        f.firstDecoded = int(m_decoded.size());
    }

    /// Forgets the keys of the container @p f, closed now.
    void close(const JsonFrame &f)
    {
        m_keys.resize(size_t(f.firstKey));
        m_decoded.resize(size_t(f.firstDecoded));
    }

    /// Adds @p k to the object @p f (@p decoded: its decoded form, where it has escapes);
    /// returns the first key of @p f equal to it, or -1, and in @p previous the one just before
    /// it (the first, or its latest repetition).
    int add(JsonFrame &f, JsonKey k, const QByteArray *decoded, int *previous)
    {
        if (decoded) {
            k.decoded = int(m_decoded.size());
            m_decoded.push_back(*decoded);
        }
        const int earlier = find(f, k);
        m_keys.push_back(k);
        *previous = -1;
        if (earlier < 0) {
            remember(f, last());
        } else {
            JsonKey &first = m_keys[size_t(earlier)];
            *previous = first.latest >= 0 ? first.latest : earlier;
            first.latest = last();
        }
        return earlier;
    }

    /// The key added last.
    int last() const { return int(m_keys.size()) - 1; }
    const JsonKey &at(int i) const { return m_keys[size_t(i)]; }
    /// The key @p i as text.
    QString name(int i) const { return QString::fromUtf8(bytesOf(m_keys[size_t(i)])); }

private:
    QByteArray bytesOf(const JsonKey &k) const
    {
        return k.decoded >= 0 ? m_decoded[size_t(k.decoded)]
                              : QByteArray::fromRawData(m_s + k.begin, k.length);
    }

    std::string_view viewOf(const JsonKey &k) const
    {
        if (k.decoded < 0)
            return std::string_view(m_s + k.begin, size_t(k.length));
        const QByteArray &d = m_decoded[size_t(k.decoded)];
        return std::string_view(d.constData(), size_t(d.size()));
    }

    // The earlier key of @p f equal to @p k, or -1.
    int find(const JsonFrame &f, const JsonKey &k) const
    {
        if (f.index) {
            const auto it = f.index->find(viewOf(k));
            return it == f.index->end() ? -1 : it->second;
        }
        const std::string_view bytes = viewOf(k);
        for (int i = f.firstKey; i < int(m_keys.size()); ++i) {
            if (viewOf(m_keys[size_t(i)]) == bytes)
                return i;
        }
        return -1;
    }

    // Past a handful of keys, an object keeps them hashed, so that many keys cost linear time.
    void remember(JsonFrame &f, int self)
    {
        constexpr int linear = 16;
        if (!f.index && self - f.firstKey >= linear) {
            f.index = std::make_unique<std::unordered_map<std::string_view, int>>();
            for (int i = f.firstKey; i < self; ++i)
                f.index->emplace(viewOf(m_keys[size_t(i)]), i);
        }
        if (f.index)
            f.index->emplace(viewOf(m_keys[size_t(self)]), self);
    }

    const char *m_s;
    std::vector<JsonKey> m_keys;
    std::vector<QByteArray> m_decoded;
};

} // namespace Quelvo::Record
