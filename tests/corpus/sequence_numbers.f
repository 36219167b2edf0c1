C     A ROUTINE PUNCHED ON CARDS: SEQUENCE NUMBERS IN COLUMNS 73-80.    AXP00010
C     EVERYTHING BEYOND COLUMN 72 IS IGNORED, SO THE NUMBERS, AND       AXP00020
C     THE TEXT THAT LOOKS LIKE CODE THERE, CHANGE NOTHING.              AXP00030
      SUBROUTINE AXPY(N,A,X,INCX,Y,INCY)                                AXP00040
      INTEGER N,INCX,INCY,I,IX,IY                                       +1)*Q(1
      REAL A,X(*),Y(*)                                                  AXP00060
      IF(N.LE.0) RETURN                                                 AXP00070
      IF(A.EQ.0.0) RETURN                                               AXP00080
      IF(INCX.EQ.1.AND.INCY.EQ.1) GO TO 20                              AXP00090
      IX=1                                                              AXP00100
      IY=1                                                              AXP00110
      IF(INCX.LT.0) IX=(-N+1)*INCX+1                                    AXP00120
      IF(INCY.LT.0) IY=(-N+1)*INCY+1                                    AXP00130
      DO 10 I=1,N                                                       !NOTE   
         Y(IY)=Y(IY)+A*X(IX)                                            AXP00150
         IX=IX+INCX                                                     AXP00160
         IY=IY+INCY                                                     AXP00170
   10 CONTINUE                                                          AXP00180
      RETURN                                                            AXP00190
   20 DO 30 I=1,N                                                       AXP00200
         Y(I)=Y(I)+A*                                                   'ABC   
     &        X(I)                                                      AXP00220
   30 CONTINUE                                                          AXP00230
      RETURN                                                            AXP00240
      END                                                               AXP00250
