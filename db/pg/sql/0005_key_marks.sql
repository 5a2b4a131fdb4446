-- Keys are never given out twice (the server's form of the step of the same name): the highest key each table ever had, per table and key column
-- ("tb_fyxx.bh"). TDm::nextKey gives one more than the larger of this mark and the largest key
-- present, and moves the mark itself; deleting a row raises the mark to the row's key, so a
-- new row never takes the key of a deleted one and never inherits what still names it.
-- Every table whose keys nextKey gives has its delete trigger (a test checks it); a later step
-- that creates such a table adds one the same way.
CREATE TABLE IF NOT EXISTS Tb_SYS_KeyMark (
  TB VARCHAR(100) NOT NULL PRIMARY KEY,
  MK INTEGER NOT NULL
);

CREATE OR REPLACE FUNCTION wy_mark_deleted_key() RETURNS trigger AS $$
BEGIN
  INSERT INTO Tb_SYS_KeyMark (TB, MK) VALUES (lower(TG_TABLE_NAME) || '.bh', OLD.bh)
    ON CONFLICT (TB) DO UPDATE SET MK = GREATEST(Tb_SYS_KeyMark.MK, excluded.MK);
  RETURN NULL;
END $$ LANGUAGE plpgsql;

CREATE OR REPLACE TRIGGER Tr_SYS_GLY_Key AFTER DELETE ON Tb_SYS_GLY FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_SYS_DQXX_Key AFTER DELETE ON Tb_SYS_DQXX FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_SYS_AREA_Key AFTER DELETE ON Tb_SYS_AREA FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_SYS_XQLD_Key AFTER DELETE ON Tb_SYS_XQLD FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_SYS_LCSX_Key AFTER DELETE ON Tb_SYS_LCSX FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_SYS_DYTH_Key AFTER DELETE ON Tb_SYS_DYTH FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_SYS_THXX_Key AFTER DELETE ON Tb_SYS_THXX FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_FYXX_Key AFTER DELETE ON Tb_FYXX FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_SYS_KHXX_Key AFTER DELETE ON Tb_SYS_KHXX FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();
CREATE OR REPLACE TRIGGER Tr_SYS_DWYG_Key AFTER DELETE ON Tb_SYS_DWYG FOR EACH ROW EXECUTE FUNCTION wy_mark_deleted_key();

-- A database made by an earlier build starts from the keys it has now. (The step can run
-- again on a database that has it.)
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_gly.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_GLY)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_gly.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_dqxx.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_DQXX)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_dqxx.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_area.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_AREA)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_area.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_xqld.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_XQLD)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_xqld.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_lcsx.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_LCSX)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_lcsx.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_dyth.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_DYTH)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_dyth.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_thxx.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_THXX)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_thxx.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_fyxx.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_FYXX)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_fyxx.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_khxx.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_KHXX)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_khxx.bh');
INSERT INTO Tb_SYS_KeyMark (TB, MK)
  SELECT 'tb_sys_dwyg.bh', (SELECT COALESCE(MAX(BH), 0) FROM Tb_SYS_DWYG)
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_KeyMark WHERE TB = 'tb_sys_dwyg.bh');
