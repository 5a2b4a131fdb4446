-- The demonstration office's metered receivables: water and electricity of every household
-- meter read in the closed reading batch, under the metered standard of the meter's fee item
-- (its first two tiers and the default price, the bounds times the category's months per
-- reading), posted as one generation run would post them: one summary, one posting, one
-- receivable per reading and one log row per standard. Nothing is paid yet.
--
-- Amounts are worked out in whole ten-thousandths (readings and prices are read into integers
-- first), so both engines give the same fen: each tier's product is rounded to four places with
-- halves to even, the sum times the coefficient to four places and then to the fen with halves
-- away from zero, as the computation window does.

INSERT INTO Tb_2_SFRW (BH, RWBH, RWMC, SFQJ, JHQSRQ, JHJZRQ, SJJZRQ, RWRQ, DJR, RWZT, RWJD, ZKLB)
  SELECT COALESCE(MAX(BH), 0) + 1, CAST(COALESCE(MAX(BH), 0) + 1 AS VARCHAR(10)),
         '2026年10月份水电费', '2026-10-01', '2026-10-01', '2026-10-31', '', '2026-11-01',
         '系统管理员', '新任务', '', '水费'
  FROM Tb_2_SFRW;

INSERT INTO Tb_2_SCPC (BH, CZY, RQ, RWBH, CBRW, ZKLB)
  SELECT (SELECT COALESCE(MAX(BH), 0) + 1 FROM Tb_2_SCPC), '系统管理员', '2026-11-01 09:00:00',
         (SELECT MAX(BH) FROM Tb_2_SFRW), MIN(BH), '水费'
  FROM Tb_2_CBRW WHERE RWZT = '完成';

INSERT INTO Tb_2_ZKJL (XH, FYH, YZBH, ZKXH, ZKBH, ZKMC, YSRQ1, YSRQ2, ZKJE, YFJE, ZKYE, ZKLB,
                       RWBH, ZKZT, ZKBZ1, ZKBZ2, ZKBZ3, ZKBZ4, ZKBZ5, ZKBZ6, ZKBZ7, ZKBZ8,
                       SCDS, BCDS, JSDJ, FTXS, SCPC)
SELECT (SELECT COALESCE(MAX(XH), 0) FROM Tb_2_ZKJL) + ROW_NUMBER() OVER (ORDER BY LBBH, FYH),
       FYH, YZBH, 0, '2026-11-01', '2026年10月份水电费', '2026-11-01', '2026-11-01',
       CAST(TOTAL AS NUMERIC(18,4)) / 100.0, 0, CAST(TOTAL AS NUMERIC(18,4)) / 100.0, SFFX,
       (SELECT MAX(BH) FROM Tb_2_SFRW), '有效', 1, 0,
       '(' || CAST(BC / 100 AS VARCHAR(20)) || '.' || SUBSTR(CAST(100 + BC % 100 AS VARCHAR(4)), 2, 2)
         || '-' || CAST(SC / 100 AS VARCHAR(20)) || '.'
         || SUBSTR(CAST(100 + SC % 100 AS VARCHAR(4)), 2, 2) || ') ×'
         || RTRIM(CAST(P0 / 10000 AS VARCHAR(20)) || '.'
                  || RTRIM(SUBSTR(CAST(10000 + P0 % 10000 AS VARCHAR(6)), 2, 4), '0'), '.'),
       CAST(TOTAL - BASE AS NUMERIC(18,4)) / 100.0, CAST(BASE AS NUMERIC(18,4)) / 100.0, '',
       BATCH, 2026, SCDS, BCDS, SFDJ, FTXS, (SELECT MAX(BH) FROM Tb_2_SCPC)
FROM (
  SELECT T.*, (TIERED + 50) / 100 AS BASE, ((TIERED * F4 + 5000) / 10000 + 50) / 100 AS TOTAL
  FROM (
    SELECT Q.*,
           X1 / 10000 + CASE WHEN X1 % 10000 > 5000
                               OR (X1 % 10000 = 5000 AND (X1 / 10000) % 2 = 1) THEN 1 ELSE 0 END
         + X2 / 10000 + CASE WHEN X2 % 10000 > 5000
                               OR (X2 % 10000 = 5000 AND (X2 / 10000) % 2 = 1) THEN 1 ELSE 0 END
         + X0 / 10000 + CASE WHEN X0 % 10000 > 5000
                               OR (X0 % 10000 = 5000 AND (X0 / 10000) % 2 = 1) THEN 1 ELSE 0 END
             AS TIERED
    FROM (
      SELECT W.*,
             CASE WHEN D <= 0 THEN 0 WHEN D < B1 THEN D ELSE B1 END * P1 AS X1,
             CASE WHEN D <= B1 THEN 0 WHEN D < B2 THEN D - B1 ELSE B2 - B1 END * P2 AS X2,
             CASE WHEN D > B2 THEN D - B2 ELSE 0 END * P0 AS X0
      FROM (
        SELECT C.FYH, COALESCE(F.YZBH, 0) AS YZBH, M.LBBH, M.SFFX, C.RWBH AS BATCH, C.SCDS,
               C.BCDS, S.SFDJ, S.FTXS,
               CAST(ROUND((C.BCDS - C.SCDS) * 10000) AS BIGINT) AS D,
               CAST(ROUND(C.SCDS * 100) AS BIGINT) AS SC,
               CAST(ROUND(C.BCDS * 100) AS BIGINT) AS BC,
               CAST(ROUND(S.YL * 10000) AS BIGINT) * L.MRDJ AS B1,
               CAST(ROUND(S.YLZ1 * 10000) AS BIGINT) * L.MRDJ AS B2,
               CAST(ROUND(S.DJ * 10000) AS BIGINT) AS P1,
               CAST(ROUND(S.DJZ1 * 10000) AS BIGINT) AS P2,
               CAST(ROUND(S.SFDJ * 10000) AS BIGINT) AS P0,
               CAST(ROUND(S.FTXS * 10000) AS BIGINT) AS F4
        FROM Tb_2_CBJL C
        JOIN Tb_2_CBRW R ON R.BH = C.RWBH AND R.RWZT = '完成'
        JOIN Tb_2_FBXX M ON M.BH = C.FBBH AND M.FBXZ = '户表'
        JOIN Tb_SYS_FBLB L ON L.BH = M.LBBH
        JOIN Tb_FYXX F ON F.BH = C.FYH
        JOIN Tb_SYS_CYZY S ON S.KXLB = M.SFFX AND S.JSBL1 = '抄表数字' AND S.BJ = 0
        WHERE C.FYH IN (SELECT FYH FROM Tb_2_AZBZ WHERE BZBH = S.BH)) W) Q) T) A;

-- One log row per standard, summed from what was posted (in whole fen, so exactly).
INSERT INTO Tb_SYS_SFLOG (SFFX, BZMC, SFDJ, JSCS, BZDX, ZHS, JZMJ, SFMJ, RZRS, FYJE, FTJE, FYZE,
                          FTXS, LDFW, Flag)
  SELECT S.KXLB, S.BZMC, S.SFDJ, S.JSBL1, S.BZDX, COUNT(*),
         CAST(SUM(CAST(ROUND(F.JZMJ * 10000) AS BIGINT)) AS NUMERIC(18,4)) / 10000.0,
         CAST(SUM(CAST(ROUND(F.SYMJ * 10000) AS BIGINT)) AS NUMERIC(18,4)) / 10000.0,
         SUM(F.RZRS),
         CAST(SUM(CAST(ROUND(Z.ZKBZ5 * 100) AS BIGINT)) AS NUMERIC(18,4)) / 100.0,
         CAST(SUM(CAST(ROUND(Z.ZKBZ4 * 100) AS BIGINT)) AS NUMERIC(18,4)) / 100.0,
         CAST(SUM(CAST(ROUND(Z.ZKJE * 100) AS BIGINT)) AS NUMERIC(18,4)) / 100.0, S.FTXS,
         '1 2 ', 1
  FROM Tb_2_ZKJL Z
  JOIN Tb_SYS_CYZY S ON S.KXLB = Z.ZKLB AND S.JSBL1 = '抄表数字' AND S.BJ = 0
  JOIN Tb_FYXX F ON F.BH = Z.FYH
  WHERE Z.SCPC = (SELECT MAX(BH) FROM Tb_2_SCPC)
  GROUP BY S.KXLB, S.BZMC, S.SFDJ, S.JSBL1, S.BZDX, S.FTXS;
