-- What the monthly SIM of the 2009 layout reads besides: the opening date of
-- a revenue item (kind 201) and the bank and agency of an agreement (kind 802).
ALTER TABLE ORCAMENTORECEITA ADD ORCDATABERTURA DATE;
ALTER TABLE CONVENIOS ADD CONBANCO INTEGER;
ALTER TABLE CONVENIOS ADD CONAGENCIA INTEGER;
