#pragma once

// How DocumentReference::Set and WriteBatch::Set treat the fields already stored.
//
// Overwrite (the default): the document becomes exactly the given fields; fields not given are gone.
// Merge: every given field is written (null included); a given map is merged key by key into the stored
// map, recursively; an array, a scalar, or an empty map replaces the stored value whole; stored fields and
// keys that are not given stay. Creates the document when it is missing, in both forms.

namespace Platform::Firebase::Firestore {

class SetOptions {
public:
    SetOptions() = default;

    static SetOptions Merge()
    {
        SetOptions options;
        options.merge = true;
        return options;
    }

    bool IsMerge() const { return merge; }

private:
    bool merge { false };
};

} // namespace Platform::Firebase::Firestore
