// ui/image_list.h — the image lists that toolbars and tree views take their pictures from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace ui {

struct ImageListItem {
    std::string key;
    Picture picture;  // a file path or a built-in icon name (":folder")
};

// Images by key and by 1-based index, as the legacy image list numbers them.
class ImageList : public Component {
public:
    ImageList(Form& form, std::string name, int index = -1);
    ImageList(Container container, std::string name, int index = -1);
    ComponentKind Kind() const override { return ComponentKind::ImageList; }

    int ImageWidth() const { return imageWidth_; }  // pixels, as the legacy list
    int ImageHeight() const { return imageHeight_; }
    void SetImageSize(int width, int height);

    // Adds an image; a key already used is a Failure. Returns its 1-based index.
    int Add(std::string key, Picture picture);
    void Remove(std::string_view keyOrIndex);
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<ImageListItem>& Items() const { return items_; }
    // An image named by key, or by a 1-based index written as digits when no key matches
    // ("3" is the third image); nullptr when there is none. Buttons and nodes name images so.
    const ImageListItem* Find(std::string_view keyOrIndex) const;

private:
    int imageWidth_ = 16;
    int imageHeight_ = 16;
    std::vector<ImageListItem> items_;
};

}  // namespace ui
