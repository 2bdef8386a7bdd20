-- /health writes here, and rolls back, to learn whether the database can still write: the file a
-- truncate makes anew must grow by a page, which a full disk refuses.
create table if not exists local_backend.write_probe (x integer);
alter table local_backend.write_probe enable row level security;
