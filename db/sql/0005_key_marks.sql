-- Keys are never given out twice: the highest key each table ever had, per table and key column
-- ("tb_fyxx.bh"). TDm::nextKey gives one more than the larger of this mark and the largest key
-- present, and moves the mark itself; deleting a row raises the mark to the row's key, so a
-- new row never takes the key of a deleted one and never inherits what still names it.
-- Every table whose keys nextKey gives has its delete trigger (a test checks it); a later step
-- that creates such a table adds its "-- key mark: TABLE COLUMN" line (TDm writes the trigger
-- in each engine's own form).
CREATE TABLE IF NOT EXISTS Tb_SYS_KeyMark (
  TB VARCHAR(100) NOT NULL PRIMARY KEY,
  MK INTEGER NOT NULL
);

-- key mark: Tb_SYS_GLY BH
-- key mark: Tb_SYS_DQXX BH
-- key mark: Tb_SYS_AREA BH
-- key mark: Tb_SYS_XQLD BH
-- key mark: Tb_SYS_LCSX BH
-- key mark: Tb_SYS_DYTH BH
-- key mark: Tb_SYS_THXX BH
-- key mark: Tb_FYXX BH
-- key mark: Tb_SYS_KHXX BH
-- key mark: Tb_SYS_DWYG BH

-- A file made by an earlier build starts from the keys it has now. (The step can run again on
-- a file that has it.)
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
