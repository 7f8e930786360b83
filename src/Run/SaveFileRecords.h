#pragma once
#include <typeinfo>

namespace Tolvaran::Run {

// The save file's own keys (the day, the cells, the stacks, the crew, the zones, the missions,
// the utilities), as the records of the systems that keep them. Each system reaches its part
// by the type of its record, so the file's record can hold every part without the systems
// knowing of one another or of the file.
class SaveFileRecords {
public:
    // The part kept as a `Record`, or nullptr when the file holds no such part.
    template <typename Record>
    Record* Find() {
        return static_cast<Record*>(FindRecord(typeid(Record)));
    }
    template <typename Record>
    const Record* Find() const {
        return static_cast<const Record*>(const_cast<SaveFileRecords*>(this)->FindRecord(typeid(Record)));
    }

protected:
    ~SaveFileRecords() = default;
    virtual void* FindRecord(const std::type_info& type) = 0;
};

}  // namespace Tolvaran::Run
