-- The demonstration office's meters: water, electricity and gas categories; water and
-- electricity meters in the houses of 翠竹苑 1栋 to 3栋 and gas meters in 1栋; one closed
-- batch (October, every meter of 1栋 and 2栋 read) and one open batch (November, part of the
-- water meters of 1栋 read). Skipped when the office already has meter categories.

INSERT INTO Tb_SYS_FBLB (BH, FBMC, MRDJ, JLDW, SFFX, DSDJ, FBBZ)
  SELECT column1, column2, 1, column3, column4, '0', 1 FROM (VALUES
    (1, '水表', '立方米', '水费'),
    (2, '电表', '千瓦时', '电费'),
    (3, '燃气表', '立方米', '燃气费')) AS v
  WHERE NOT EXISTS (SELECT 1 FROM Tb_SYS_FBLB);

INSERT INTO Tb_2_FBXX (BH, FBBH, FBMC, XQBH, XQMC, LDBH, LDMC, LCBH, DYBH, FYBH, LDXH, LCXH,
                       DYXH, FBLB, FBXZ, AZBZ, ZBLB, SFFX, FBBZ1, SCDS, ZXDS, LBBH)
SELECT K + R, CAST(K + R AS VARCHAR(20)), FBMC, 0, '', 0, '', 0, 0, HOUSE, 0, 0, 0, FBMC, '户表',
       '已经安装', FBMC, SFFX, 1, 0, 0, LBBH FROM (
  SELECT (SELECT COALESCE(MAX(BH), 0) FROM Tb_2_FBXX) AS K,
         ROW_NUMBER() OVER (ORDER BY C.BH, F.BH) AS R,
         F.BH AS HOUSE, C.BH AS LBBH, C.FBMC, C.SFFX
  FROM Tb_FYXX F
  JOIN Tb_SYS_FBLB C ON (C.FBMC IN ('水表', '电表') AND F.LDBH IN (1, 2, 3))
                     OR (C.FBMC = '燃气表' AND F.LDBH = 1)
  WHERE F.XQBH = 1 AND NOT EXISTS (SELECT 1 FROM Tb_2_FBXX)) m;

INSERT INTO Tb_2_AZDX (FBBH, FYH)
  SELECT BH, FYBH FROM Tb_2_FBXX M WHERE FBXZ = '户表'
    AND NOT EXISTS (SELECT 1 FROM Tb_2_AZDX Z WHERE Z.FBBH = M.BH);

INSERT INTO Tb_2_CBRW (BH, RWBH, RWMC, CBQJ, JHQSRQ, JHJZRQ, SJJZRQ, RWZT, RWJD, RWRQ, DJR)
  SELECT column1, column2, column3, column4, column5, column6, column7, column8, '', column9,
         '系统管理员' FROM (VALUES
    (1, '1', '2026年10月', '2026-10-01', '2026-10-25', '2026-10-31', '2026-10-31', '完成',
     '2026-10-20'),
    (2, '2', '2026年11月', '2026-11-01', '2026-11-25', '2026-11-30', '', '新任务',
     '2026-11-20')) AS v
  WHERE NOT EXISTS (SELECT 1 FROM Tb_2_CBRW);

-- October: every meter of 1栋 and 2栋, from its first base.
INSERT INTO Tb_2_CBJL (XH, RWBH, CBRQ, FYH, FBBH, CBR, FBLB, SCDS, BCDS, JSDJ, WCL)
SELECT ROW_NUMBER() OVER (ORDER BY M.BH), 1, '2026-10-28', M.FYBH, M.BH, '系统管理员',
       CAST(M.LBBH AS VARCHAR(10)), 100 + (M.FYBH * 7) % 50,
       100 + (M.FYBH * 7) % 50 + 10 + M.FYBH % 15 + 0.5, 0,
       100 + (M.FYBH * 7) % 50 + 10 + M.FYBH % 15 + 0.5
FROM Tb_2_FBXX M JOIN Tb_FYXX F ON F.BH = M.FYBH
WHERE M.FBXZ = '户表' AND F.LDBH IN (1, 2)
  AND NOT EXISTS (SELECT 1 FROM Tb_2_CBJL);

-- November: two of every three water meters of 1栋, from October's readings.
INSERT INTO Tb_2_CBJL (XH, RWBH, CBRQ, FYH, FBBH, CBR, FBLB, SCDS, BCDS, JSDJ, WCL)
SELECT (SELECT MAX(XH) FROM Tb_2_CBJL) + ROW_NUMBER() OVER (ORDER BY M.BH), 2, '2026-11-27',
       M.FYBH, M.BH, '系统管理员', CAST(M.LBBH AS VARCHAR(10)), C.BCDS,
       C.BCDS + 8 + M.FYBH % 12, 0, C.BCDS + 8 + M.FYBH % 12
FROM Tb_2_FBXX M JOIN Tb_FYXX F ON F.BH = M.FYBH
JOIN Tb_2_CBJL C ON C.FBBH = M.BH AND C.RWBH = 1
WHERE M.FBXZ = '户表' AND M.FBMC = '水表' AND F.LDBH = 1 AND M.FYBH % 3 <> 0
  AND NOT EXISTS (SELECT 1 FROM Tb_2_CBJL WHERE RWBH = 2);

-- The meters' bases are October's readings; November's readings are their latest.
UPDATE Tb_2_FBXX SET SCDS = COALESCE((SELECT C.BCDS FROM Tb_2_CBJL C
                                      WHERE C.FBBH = Tb_2_FBXX.BH AND C.RWBH = 1), SCDS),
                     ZXDS = COALESCE((SELECT C.BCDS FROM Tb_2_CBJL C
                                      WHERE C.FBBH = Tb_2_FBXX.BH AND C.RWBH = 2), 0)
  WHERE FBXZ = '户表';
