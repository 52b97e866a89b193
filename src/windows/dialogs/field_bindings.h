#pragma once
// The ties between the controls of an options dialog and the fields of the record it edits:
// loading fills every control, storing writes every control back. A control that still shows
// what loading put there gives back the record's own value, so opening a dialog and pressing
// OK changes nothing: neither a real shown with few digits, nor a value outside a control's
// range (a spin edit clamps, a colour box knows only its 16 colours).
#include "graphs/pickers/color_style_boxes.h"
#include "windows/dialogs/real_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace marv {

template <class Record> class TFieldBindings {
public:
    void Check(QCheckBox* box, std::uint8_t Record::*field) {
        Add(
            field, [box, field](const Record& r) { box->setChecked(r.*field != 0); },
            [box] { return box->isChecked(); }, [](bool shown) { return std::uint8_t(shown); });
    }

    // Radio items with ids 0, 1, ...; a value without an item leaves none chosen.
    void Radio(QButtonGroup* group, std::uint8_t Record::*field) {
        Add(
            field,
            [group, field](const Record& r) {
                if (QAbstractButton* item = group->button(r.*field)) {
                    item->setChecked(true);
                } else if (QAbstractButton* chosen = group->checkedButton()) {
                    group->setExclusive(false);
                    chosen->setChecked(false);
                    group->setExclusive(true);
                }
            },
            [group] { return group->checkedId(); },
            [](int shown) { return std::uint8_t(std::max(shown, 0)); });
    }

    template <class Int> void Spin(QSpinBox* spin, Int Record::*field) {
        Add(
            field, [spin, field](const Record& r) { spin->setValue(int(r.*field)); },
            [spin] { return spin->value(); }, [](int shown) { return Int(shown); });
    }

    void Color(TColorBox* box, std::uint32_t Record::*field) {
        Add(
            field, [box, field](const Record& r) { box->SetClr(r.*field); },
            [box] { return box->currentIndex(); }, [box](int) { return box->Clr(); });
    }

    void Style(TStyleBox* box, std::uint8_t Record::*field) {
        Add(
            field, [box, field](const Record& r) { box->SetStl(r.*field); },
            [box] { return box->Stl(); }, [](int shown) { return std::uint8_t(shown); });
    }

    // A list whose item index is the value.
    void Choice(QComboBox* box, std::uint8_t Record::*field) {
        Add(
            field,
            [box, field](const Record& r) {
                box->setCurrentIndex(r.*field < box->count() ? r.*field : -1);
            },
            [box] { return box->currentIndex(); },
            [](int shown) { return std::uint8_t(std::max(shown, 0)); });
    }

    void Text(QLineEdit* edit, QString Record::*field) {
        Add(
            field, [edit, field](const Record& r) { edit->setText(r.*field); },
            [edit] { return edit->text(); }, [](const QString& shown) { return shown; });
    }

    // A real shown with as many digits after the point as the record's digits field says. Its
    // text must be a number while the field is enabled (FirstBadNumber); a disabled field with
    // no number in it keeps the record's value.
    void Real(QLineEdit* edit, double Record::*field, std::uint8_t Record::*digits) {
        Add(
            field,
            [edit, field, digits](const Record& r) {
                edit->setText(RealFieldText(r.*field, r.*digits));
            },
            [edit] { return edit->text(); },
            [](const QString& shown) { return ParseRealText(shown); });
        bindings_.back().number = edit;
    }

    void Load(const Record& record) {
        for (const Binding& b : bindings_)
            b.load(record);
    }

    // The first enabled real field whose text is no number, or nullptr.
    QLineEdit* FirstBadNumber() const {
        for (const Binding& b : bindings_)
            if (b.number && b.number->isEnabled() && !ParseRealText(b.number->text()))
                return b.number;
        return nullptr;
    }

    void Store(Record& record) const {
        for (const Binding& b : bindings_)
            b.store(record);
    }

private:
    struct Binding {
        std::function<void(const Record&)> load;
        std::function<void(Record&)> store;
        QLineEdit* number = nullptr;
    };

    // show fills the control from the record, shown reads what the control shows, value turns
    // that into a field value (an optional for reals: nothing keeps the loaded value).
    template <class Value, class Show, class ShownFn, class ValueFn>
    void Add(Value Record::*field, Show show, ShownFn shown, ValueFn value) {
        using Shown = decltype(shown());
        struct Loaded {
            Value value{};
            Shown shown{};
        };
        auto loaded = std::make_shared<Loaded>();
        Binding b;
        b.load = [=](const Record& record) {
            show(record);
            loaded->value = record.*field;
            loaded->shown = shown();
        };
        b.store = [=](Record& record) {
            const Shown now = shown();
            if (now == loaded->shown) {
                record.*field = loaded->value;
            } else if constexpr (std::is_same_v<Value, double>) {
                record.*field = value(now).value_or(loaded->value);
            } else {
                record.*field = value(now);
            }
        };
        bindings_.push_back(std::move(b));
    }

    std::vector<Binding> bindings_;
};

} // namespace marv
