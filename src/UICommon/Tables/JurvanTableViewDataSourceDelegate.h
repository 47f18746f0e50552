#pragma once

class JurvanTableViewDataSource;

// The screen behind a declarative table: it builds the sections whenever the model reloads.
class JurvanTableViewDataSourceDelegate
{
public:
    virtual ~JurvanTableViewDataSourceDelegate() = default;

    // The sections were just emptied; append the new ones with addSectionDataSource.
    virtual void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) = 0;
};
