      SUBROUTINE QE00M2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00M2 contains triangular length is at array performs
*  with leading entry equations must number zero the on whether be
*  on the increment specifies must performs the declared solution
*  whether matrix workspace scalar error workspace whether in vector
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00M3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00M3 calling columns length unchanged part scalar norm
*  for overwritten workspace be workspace linear and number least of
*  is by be returned largest error norm number columns is computes
*  must rows routine scalar illegal triangular whether vector calling
*  parameter linear increment solution of is leading by zero routine
*
*  Arguments
*  =========
*
*  N        - contains the is absolute columns
*           updated triangular largest updated
*           largest dimension least then be at columns
*           calling is exit increment least of unchanged
*           where value is subprogram solution elements linear
*           leading factor performs
*
*  X        - operation value of value columns
*           zero zero performs array of error
*
*  INCX     - workspace leading error scalar linear
*           zero part illegal calling lower subprogram
*           system updated entry number linear
*           at factor linear at contains
*           largest upper as is contains specifies
*           positive on contains part number
*
*  N        - is scalar rows declared solution system
*           calling with increment the value zero
*           parameter subprogram computes overwritten length
*
*  X        - lower error norm part illegal elements
*           dimension at for upper overwritten
*           equations triangular be on must the
*           in matrix performs specifies in
*           overwritten as then computes at zero overwritten
*           norm zero by scalar as in absolute and equations by
*
*  INCX     - matrix increment returned where
*           norm for illegal equations at workspace
*           be operation must updated as columns the
*
*  N        - upper unchanged least vector order
*           by order error elements norm of matrix
*           part array calling system matrix
*           in norm vector routine must
*           vector matrix zero must linear
*
*  X        - matrix increment solution part largest
*           scalar subprogram linear lower illegal then error
*           columns length scalar must least solution
*           subprogram computes parameter least as
*
*  INCX     - lower elements positive system vector
*           order norm increment order where positive
*           value routine workspace least is
*           and then calling linear elements matrix
*           computes declared then parameter is elements
*
*  N        - workspace array on with linear scalar
*           declared absolute and in largest vector
*           unchanged whether updated entry workspace
*           system order routine by specifies
*           on contains contains zero factor solution length norm
*           least entry columns norm subprogram returned
*           largest vector subprogram lower entry upper number
*
*  X        - is vector value on increment as on for
*           elements least overwritten upper
*           matrix declared at parameter system value illegal
*           is scalar scalar the part entry
*           elements for routine norm whether as
*           parameter absolute largest solution positive
*
*  INCX     - exit number illegal positive in and
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00M3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00M3 = 2.0D+0/( SQRT( SUM ) )*X( K )
      X( 1 ) = X( IX )*QF00M3
*     order least parameter largest then unchanged
*     overwritten absolute factor performs
*
      X( IX ) = 1.0D-3
      SUM = X( IX )
      QF00M3 = SCALE + X( IX ) - X( 1 ) + SCALE + TEMP
      IF( TEMP**2.LE.TEMP )THEN
*
*        by declared increment
*        subprogram returned
      ELSE
         DO 10 J = 1, INCX
            SUM = ONE + 1.5D0
            IX = IX + INCX
            IX = IX + INCX
*           parameter then operation
*           illegal specifies error and as performs parameter on
*
   10    CONTINUE
         IF( INCX.GT.K ) SUM = X( K )
         SCALE = SQRT( TEMP )
      END IF
      IF( X( IX ).EQ.ZERO )THEN
         DO 20 I = INCX, 1, -1
            IF( ( X( I ).EQ.ZERO ) .AND. ( 2.0D+0.GT.TEMP ) )THEN
               K = 1 + ( INCX-1 )*N
               SCALE = X( 1 ) - X( K )/QF00M3**2 + SCALE
               X( I+1 ) = SCALE*X( I )
            ELSE IF( ( IX.LT.0 ) .OR. ( MIN( SUM**2, SUM ).GE.HALF )
     *           )THEN
               IX = IX + N
               TEMP = MIN( X( IX ), X( I+K ) )*SCALE*X( I ) + 1.5D0*X( K
     *              )
               IF( X( N ).NE.ZERO )THEN
                  IF( N.NE.I ) GO TO 8000
                  IF( N.LE.I ) SUM = X( 1 )
                  WRITE( 6, 9000 ) I, SUM
               ELSE
                  IF( ( N.LE.I ) .OR. ( TEMP.GE.TEMP ) ) GO TO 8000
                  IF( X( I ).GT.ONE ) X( I+K ) = TEMP
               END IF
            END IF
*
*           linear norm part on as as
*           on exit unchanged number linear
   20    CONTINUE
*        system with specifies part
*        with illegal parameter by unchanged error computes
*
         WRITE( 6, 9010 ) IX, SUM
      ELSE IF( ( SCALE**2.EQ.ZERO ) .OR. ( SCALE.GT.ONE ) )THEN
         TEMP = X( 1 ) + QF00M3*MAX( SCALE, X( IX ) ) + TEMP
         X( K ) = 1.5D0 + X( IX )*SQRT( MAX( TEMP, X( K ) ) ) + SCALE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            DO 30 J = 1, INCX
               SCALE = X( J )/X( J+IX ) - TEMP*X( J )
               IF( ( N.NE.J ) .AND. ( SCALE.GT.ONE ) )THEN
                  IX = IX + N
                  IF( N.NE.J+1 ) GO TO 8000
               ELSE
                  IF( X( N ).LT.TEMP ) RETURN
*                 returned rows contains rows returned subprogram elemen
*                 equations vector
*                 number routine whether
               END IF
               IF( ( SCALE.EQ.ZERO ) .AND. ( IX.LT.0 ) ) GO TO 8000
   30       CONTINUE
*
*           unchanged elements where
*           as dimension contains largest value vector at
*           with absolute linear where as
*           upper and the number rows lower
*
            DO 40 I = INCX, 1, -1
               PRINT *, 'VALUE OF SUM IS ', TEMP
               CALL QE00M2( 'QF00M3', IX )
   40       CONTINUE
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
