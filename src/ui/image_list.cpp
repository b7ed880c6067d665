/*
 * Keeps pictures in insertion order and finds them by key or by position. Find does the lookup for
 * Remove too, so both accept the same names. Changes are notified after the list has been altered,
 * and removing an image moves the later ones down by one index.
 */
#include "ui/image_list.h"

#include <algorithm>
#include <cctype>

#include "base/failure.h"

namespace ui {

ImageList::ImageList(Form& form, std::string name, int index) : Component(form, std::move(name), index) {}
ImageList::ImageList(Container container, std::string name, int index)
    : Component(container.OwnerForm(), std::move(name), index) {}

void ImageList::SetImageSize(int width, int height) {
    if (width <= 0 || height <= 0) throw base::Failure(Name() + ": image size must be above 0");
    imageWidth_ = width;
    imageHeight_ = height;
    Notify(Property::Appearance);
}

int ImageList::Add(std::string key, Picture picture) {
    // Only keys that are not empty must be unique; images without a key are reachable by index
    // alone.
    if (!key.empty() && std::any_of(items_.begin(), items_.end(), [&](const ImageListItem& i) { return i.key == key; }))
        throw base::Failure(Name() + ": image key " + key + " is already used");
    items_.push_back(ImageListItem{std::move(key), std::move(picture)});
    Notify(Property::ItemAdded, Count());
    return Count();
}

const ImageListItem* ImageList::Find(std::string_view keyOrIndex) const {
    if (keyOrIndex.empty()) return nullptr;
    for (const auto& item : items_)
        if (item.key == keyOrIndex) return &item;
    // An image whose key is "3" has already won over the third image. At most eight digits are
    // accepted, which keeps std::stoi within int's range.
    if (std::all_of(keyOrIndex.begin(), keyOrIndex.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
        keyOrIndex.size() < 9) {
        int index = std::stoi(std::string(keyOrIndex));
        if (index >= 1 && index <= Count()) return &items_[static_cast<std::size_t>(index - 1)];
    }
    return nullptr;
}

void ImageList::Remove(std::string_view keyOrIndex) {
    const ImageListItem* item = Find(keyOrIndex);
    if (item == nullptr) throw base::Failure(Name() + ": no image " + std::string(keyOrIndex));
    // The pointer leads into items_, so the position is worked out before the erase invalidates
    // it.
    int index = static_cast<int>(item - items_.data()) + 1;
    items_.erase(items_.begin() + (index - 1));
    Notify(Property::ItemRemoved, index);
}

void ImageList::Clear() {
    items_.clear();
    Notify(Property::ItemsCleared);
}

}  // namespace ui
