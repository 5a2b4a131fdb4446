-- The field dictionary of the query wizard: per module, the items an operator may put into a
-- report of his own. ZDMC is the expression selected; AddWhere "0" marks a plain item (grouped
-- and sorted on), "1" an aggregate, any other text the extra condition of a conditional
-- aggregate. FromTable names the view the module's items are read from. The wizard composes its
-- statements only from these rows, so they are the program's own data, shipped with it.
CREATE TABLE IF NOT EXISTS Tb_SYS_Field (
  BH INTEGER PRIMARY KEY,
  Mod VARCHAR(20),
  ZDAS VARCHAR(100),
  ZDZJ VARCHAR(200) DEFAULT '',
  ZDMC VARCHAR(400),
  AddWhere VARCHAR(400) DEFAULT '0',
  NumFlag INTEGER DEFAULT 0,
  Flag INTEGER DEFAULT 0,
  YXJB INTEGER DEFAULT 0,
  CanFZ INTEGER DEFAULT 1,
  CanPX INTEGER DEFAULT 1,
  JS VARCHAR(20) DEFAULT '',
  FromTable VARCHAR(50)
);
CREATE UNIQUE INDEX IF NOT EXISTS Ux_SYS_Field_Item ON Tb_SYS_Field (Mod, ZDAS);
-- key mark: Tb_SYS_Field BH

INSERT INTO Tb_SYS_Field (BH, Mod, ZDAS, ZDZJ, ZDMC, AddWhere, NumFlag, CanFZ, JS, FromTable) VALUES
  (1, '住户', '小区名称', '房源所在小区', 'XQMC', '0', 0, 1, '', 'Uvw_FY_KH'),
  (2, '住户', '楼栋', '房源所在楼栋', 'LDMC', '0', 0, 1, '', 'Uvw_FY_KH'),
  (3, '住户', '房号', '房源编号', 'FYBH', '0', 0, 1, '', 'Uvw_FY_KH'),
  (4, '住户', '房源名称', '房源的名称或地址', 'FYMC', '0', 0, 1, '', 'Uvw_FY_KH'),
  (5, '住户', '业主姓名', '现业主', 'KHXM', '0', 0, 1, '', 'Uvw_FY_KH'),
  (6, '住户', '联系电话', '业主的电话', 'DHHM', '0', 0, 1, '', 'Uvw_FY_KH'),
  (7, '住户', '房源户型', '如三室两厅', 'FYHX', '0', 0, 1, '', 'Uvw_FY_KH'),
  (8, '住户', '房源状态', '房源的当前状态', 'FYZT', '0', 0, 1, '', 'Uvw_FY_KH'),
  (9, '住户', '房管员', '分管此房源的房管员', 'XM', '0', 0, 1, '', 'Uvw_FY_KH'),
  (10, '住户', '建筑面积', '单户的建筑面积', 'JZMJ', '0', 2, 1, '', 'Uvw_FY_KH'),
  (11, '住户', '户数', '房源数', 'COUNT(*)', '1', 1, 0, 'COUNT', 'Uvw_FY_KH'),
  (12, '住户', '建筑面积合计', '建筑面积之和', 'sumMoney(JZMJ)', '1', 2, 0, 'SUM', 'Uvw_FY_KH'),
  (13, '住户', '使用面积合计', '使用面积之和', 'sumMoney(SYMJ)', '1', 2, 0, 'SUM', 'Uvw_FY_KH'),
  (14, '住户', '已入住户数', '有入住日期的房源数', 'COUNT(*)', '(RZRQ<>'''')', 1, 0, 'COUNT', 'Uvw_FY_KH'),
  (15, '住户', '有业主户数', '已登记业主的房源数', 'COUNT(*)', '(YZBH>0)', 1, 0, 'COUNT', 'Uvw_FY_KH'),

  (101, '抄表', '小区名称', '房源所在小区', 'XQMC', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (102, '抄表', '楼栋', '房源所在楼栋', 'LDMC', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (103, '抄表', '房号', '房源编号', 'FYBH', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (104, '抄表', '业主姓名', '现业主', 'KHXM', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (105, '抄表', '抄表任务', '抄表批次', 'RWMC', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (106, '抄表', '费表类别', '如水表、电表', 'FBLB', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (107, '抄表', '费表名称', '费表', 'FBMC', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (108, '抄表', '抄表日期', '抄表的日期', 'CBRQ', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (109, '抄表', '抄表人', '抄表的人', 'CBR', '0', 0, 1, '', 'Uvw_2_CBJL'),
  (110, '抄表', '抄表数', '读数条数', 'COUNT(*)', '1', 1, 0, 'COUNT', 'Uvw_2_CBJL'),
  (111, '抄表', '上次读数合计', '上次读数之和', 'sumMoney(SCDS)', '1', 2, 0, 'SUM', 'Uvw_2_CBJL'),
  (112, '抄表', '本次读数合计', '本次读数之和', 'sumMoney(BCDS)', '1', 2, 0, 'SUM', 'Uvw_2_CBJL'),
  (113, '抄表', '读数回零数', '本次读数小于上次读数的条数', 'COUNT(*)', '(BCDS<SCDS)', 1, 0, 'COUNT', 'Uvw_2_CBJL'),

  (201, '收费', '小区名称', '房源所在小区', 'XQMC', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (202, '收费', '楼栋', '房源所在楼栋', 'LDMC', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (203, '收费', '房号', '房源编号', 'FYBH', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (204, '收费', '业主姓名', '现业主', 'KHXM', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (205, '收费', '费项名称', '应收款的名称', 'ZKMC', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (206, '收费', '费项类别', '应收款的类别', 'ZKLB', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (207, '收费', '应收起始日期', '收费期间的起始日期', 'YSRQ1', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (208, '收费', '收费任务', '收费任务名称', 'RWMC', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (209, '收费', '应收状态', '有效或作废', 'ZKZT', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (210, '收费', '房管员', '分管此房源的房管员', 'XM', '0', 0, 1, '', 'Uvw_2_ZKJL'),
  (211, '收费', '笔数', '应收款条数', 'COUNT(*)', '1', 1, 0, 'COUNT', 'Uvw_2_ZKJL'),
  (212, '收费', '应收金额', '应收金额之和', 'sumMoney(ZKJE)', '1', 2, 0, 'SUM', 'Uvw_2_ZKJL'),
  (213, '收费', '已收金额', '已收金额之和', 'sumMoney(YFJE)', '1', 2, 0, 'SUM', 'Uvw_2_ZKJL'),
  (214, '收费', '欠收金额', '未收金额之和', 'sumMoney(ZKYE)', '1', 2, 0, 'SUM', 'Uvw_2_ZKJL'),
  (215, '收费', '欠费笔数', '尚有欠款的有效应收条数', 'COUNT(*)', '(ZKYE>0) And (ZKZT=''有效'')', 1, 0, 'COUNT', 'Uvw_2_ZKJL'),
  (216, '收费', '有效应收金额', '有效应收的金额之和', 'sumMoney(ZKJE)', '(ZKZT=''有效'')', 2, 0, 'SUM', 'Uvw_2_ZKJL'),

  (301, '租赁', '收款类别', '租金的费项或押金', 'SKLB', '0', 0, 1, '', 'Uvw_2_ZLSK'),
  (302, '租赁', '款项', '租金或押金', 'SM', '0', 0, 1, '', 'Uvw_2_ZLSK'),
  (303, '租赁', '承租人', '合同的承租人', 'ZLR', '0', 0, 1, '', 'Uvw_2_ZLSK'),
  (304, '租赁', '商铺', '租出的房源', 'DZ', '0', 0, 1, '', 'Uvw_2_ZLSK'),
  (305, '租赁', '收款日期', '收款或签约的日期', 'SKRQ', '0', 0, 1, '', 'Uvw_2_ZLSK'),
  (306, '租赁', '收款人', '收款的人', 'SKR', '0', 0, 1, '', 'Uvw_2_ZLSK'),
  (307, '租赁', '单据号', '收款单号或合同编号', 'DJH', '0', 0, 1, '', 'Uvw_2_ZLSK'),
  (308, '租赁', '笔数', '收款条数', 'COUNT(*)', '1', 1, 0, 'COUNT', 'Uvw_2_ZLSK'),
  (309, '租赁', '金额合计', '收款金额之和', 'sumMoney(JE)', '1', 2, 0, 'SUM', 'Uvw_2_ZLSK'),
  (310, '租赁', '租金合计', '租金收款之和', 'sumMoney(JE)', '(SM=''租金'')', 2, 0, 'SUM', 'Uvw_2_ZLSK'),
  (311, '租赁', '押金合计', '押金之和', 'sumMoney(JE)', '(SM=''押金'')', 2, 0, 'SUM', 'Uvw_2_ZLSK'),

  (401, '维修', '房号', '报修的房源', 'FYBH', '0', 0, 1, '', 'Uvw_2_SBWX'),
  (402, '维修', '业主姓名', '报修的业主', 'YZXM', '0', 0, 1, '', 'Uvw_2_SBWX'),
  (403, '维修', '维修人', '维修的人', 'WXR', '0', 0, 1, '', 'Uvw_2_SBWX'),
  (404, '维修', '维修日期', '维修的日期', 'WXRQ', '0', 0, 1, '', 'Uvw_2_SBWX'),
  (405, '维修', '维修类型', '维修的类型', 'WXLB', '0', 0, 1, '', 'Uvw_2_SBWX'),
  (406, '维修', '维修结果', '业主的评价', 'WXJG', '0', 0, 1, '', 'Uvw_2_SBWX'),
  (407, '维修', '维修单数', '维修单条数', 'COUNT(*)', '1', 1, 0, 'COUNT', 'Uvw_2_SBWX'),
  (408, '维修', '维修收费合计', '维修收费之和', 'sumMoney(JE)', '1', 2, 0, 'SUM', 'Uvw_2_SBWX'),
  (409, '维修', '不满意单数', '业主评价为不满意或很差的单数', 'COUNT(*)', '(WXJG In (''不满意'',''很差''))', 1, 0, 'COUNT', 'Uvw_2_SBWX')
ON CONFLICT DO NOTHING;

-- The items of a saved report keep the order they were saved in (XH). Rebuilt with its rows,
-- as SQLite cannot add a column only where it is missing.
CREATE TABLE IF NOT EXISTS Tb_SYS_BBArray_New (
  BH VARCHAR(20),
  XH INTEGER DEFAULT 0,
  Str_ZDM VARCHAR(400),
  Str_ZDMC VARCHAR(100),
  Str_TSTJ VARCHAR(400),
  Int_NumFlag INTEGER
);
INSERT INTO Tb_SYS_BBArray_New (BH, Str_ZDM, Str_ZDMC, Str_TSTJ, Int_NumFlag)
  SELECT BH, Str_ZDM, Str_ZDMC, Str_TSTJ, Int_NumFlag FROM Tb_SYS_BBArray;
DROP TABLE Tb_SYS_BBArray;
ALTER TABLE Tb_SYS_BBArray_New RENAME TO Tb_SYS_BBArray;
CREATE INDEX IF NOT EXISTS Ix_BBArray_BH ON Tb_SYS_BBArray (BH);
