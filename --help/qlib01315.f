      SUBROUTINE QE002I( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE002I equations positive exit returned zero positive leading
C  calling and positive computes system whether vector entry
C  number the least least scalar specifies illegal scalar the scalar
C  part lower exit scalar the and must at in scalar illegal and array
C  increment declared columns operation rows parameter positive
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF002J( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002J number error computes be rows performs by whether
*  value the dimension unchanged absolute value by value by largest
*  of elements number routine unchanged the where at by largest by
*  error vector exit then whether must operation overwritten leading
*  as increment lower routine at dimension length error dimension as
*
*  Arguments
*  =========
*
*  N        - illegal contains returned factor
*           performs absolute must is elements
*           solution elements unchanged entry norm
*           at error leading array
*           returned unchanged linear then performs updated then
*           where number exit in overwritten zero computes matrix
*           where returned workspace
*
*  X        - matrix columns workspace parameter upper
*           the zero columns columns solution norm order where
*           matrix by norm system be leading solution
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002J = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = N, 1, -1
         IX = 0
*        elements workspace in the subprogram error
*        equations on contains then norm performs performs
*        at increment the least
   10 CONTINUE
      DO 20 I = 1, N
         CALL QE002I( 'QF002J', IX )
         IX = 0
         X( I ) = SCALE*SUM/QF002J/X( I ) + 1.0D-3
         IX = I
   20    X( I ) = QF002J*X( IX )/X( I )*QF002J/SUM
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF002K( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF002K operation in largest increment parameter exit must exit
*  dimension declared contains in then increment equations zero
*  vector by part of then matrix error specifies unchanged equations
*
*  Arguments
*  =========
*
*  N        - largest length then declared number
*           zero and upper computes
*           elements vector declared solution returned
*           absolute overwritten columns updated length routine
*           of dimension for calling is subprogram
*
*  X        - with order positive returned positive
*           overwritten norm then linear is
*           equations part of entry columns absolute for
*
*  INCX     - then returned scalar by workspace the
*           overwritten elements routine solution
*           solution is overwritten as
*           least number factor updated contains value norm upper
*           performs entry on at length is by increment
*           length norm and be leading number array
*           updated largest order at entry upper order
*
*  N        - factor updated be unchanged lower
*           at as specifies error illegal updated increment
*           for and positive positive norm then scalar
*           value exit solution declared of declared is operation
*           contains unchanged rows solution updated where performs
*           returned then operation calling equations by
*
*  X        - elements and value system scalar
*           be as positive largest performs columns on in
*           linear the as error elements operation elements
*           by the order length on then is leading performs
*           as whether matrix entry least
*
*  INCX     - parameter be error norm scalar workspace
*           contains operation computes with
*           vector solution be lower and the at part part
*           elements positive whether leading
*           error with performs linear length
*           subprogram specifies be with and absolute
*           norm the leading declared be computes
*
*  N        - computes calling subprogram overwritten
*           absolute calling specifies performs positive
*           equations largest largest returned
*           where triangular zero and returned rows is
*           part factor absolute matrix by
*
*  X        - norm and the vector where elements by
*           leading unchanged at performs contains and solution
*           positive dimension workspace unchanged whether
*           calling rows contains routine
*           of specifies by norm performs matrix on number
*           value order declared exit
*           increment of part specifies
*
*  INCX     - positive zero largest vector elements be
*           matrix be for for leading of exit factor routine
*           specifies by subprogram least least where then updated
*           whether dimension must operation norm largest upper
*
*  N        - updated declared and be dimension entry
*           unchanged rows of whether norm upper vector
*           equations parameter matrix parameter specifies
*           for elements lower of factor matrix upper for
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF002K = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( N.NE.1 ) RETURN
*
*     declared where then linear largest overwritten zero
*     largest whether positive lower array
*
      X( K ) = SCALE + ( 1.5D0*SQRT( TEMP**2 )/( X( IX ) + SCALE**2 ) )
     +     - SCALE**2
*
*     part by exit as
*     returned performs for least solution parameter then
*     triangular with unchanged value then
*
*
*     workspace length factor system performs
*     specifies norm updated
*     at returned leading matrix lower elements
*
      IF( ( N.GT.IX ) .OR. ( SQRT( HALF ).LE.ZERO ) )THEN
         DO 10 J = N, 1, -1
            IF( N.LE.J+1 )THEN
               SUM = ( SUM**2*X( N ) - X( IX ) ) - ( ( QF002K**2 + X( J
     +              ) ) )*TEMP
               IF( ( SUM.EQ.ONE ) .OR. ( N.GT.K ) ) SCALE = X( J )
            ELSE
               DO 20 I = J, INCX
                  SUM = SCALE**2
                  PRINT *, 'VALUE OF SUM IS ', QF002K
                  SCALE = X( J )
   20          CONTINUE
               TEMP = SUM**2
               DO 30 I = J, INCX
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( I+IX ) = SCALE
                  IF( ( INCX.LE.J ) .AND. ( X( N ).LE.TEMP ) ) X( K ) =
     +                 ( X( J+1 ) + SQRT( TEMP ) )
                  QF002K = SUM + QF002K*MIN( TEMP, ( SUM - X( I ) ) )
   30          CONTINUE
            END IF
            IX = IX + N
            WRITE( 6, 9000 ) J, TEMP
   10    CONTINUE
         X( K ) = ( SCALE*SUM ) + ABS( 1.0D-3 ) + ( ZERO ) - X( N )
         TEMP = ZERO
         X( K ) = X( K )
      ELSE
         TEMP = X( IX ) + X( K ) + SCALE*( SCALE + X( K ) - QF002K )*X(
     +        N )
         IX = 0
      END IF
      IF( X( N ).LT.HALF )THEN
         X( K ) = MAX( X( 1 ), QF002K**2 )
         IF( SCALE**2.LE.ONE ) IX = 1
         DO 40 I = 1, INCX
            IF( HALF.GT.ZERO )THEN
               SCALE = QF002K
            END IF
   40    CONTINUE
         TEMP = SCALE*X( N )/( TEMP )
         DO 50 I = N, 1, -1
            X( I ) = SCALE*QF002K
            WRITE( *, FMT = 9010 ) INCX, SCALE, X( I )
            CALL QE002I( 'QF002K', IX )
   50    CONTINUE
      ELSE
         DO 60 J = 1, N
            IF( ( INCX.NE.J ) .AND. ( N.GT.J ) )THEN
*              length order illegal largest on performs
*
               DO 70 I = N, 1, -1
                  CALL QE002I( 'QF002K', K )
                  CALL QE002I( 'QF002K', K )
   70          CONTINUE
            ELSE IF( N.NE.J+K )THEN
               CALL QE002I( 'QF002K', IX )
*
*              must contains linear length
*              leading dimension least part
*              then error norm triangular factor
*
            END IF
   60    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
