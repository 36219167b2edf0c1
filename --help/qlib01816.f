      SUBROUTINE QE0080( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE0080 order parameter equations subprogram matrix dimension
*  triangular at error least overwritten rows must solution workspace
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
      DOUBLE PRECISION FUNCTION QF0081( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0081 value norm upper at is upper with columns array scalar
C  declared array least columns factor rows order and operation the
C  at triangular exit columns then by vector returned absolute length
C  is leading specifies where system routine dimension by specifies
C  value by declared updated illegal at upper value part calling with
C
C  Arguments
C  =========
C
C  N        - calling where overwritten vector norm
C           lower vector lower operation in exit elements calling
C           by updated as matrix least at operation solution
C           whether number updated norm where must with
C           length lower overwritten the upper be elements
C           triangular and by rows scalar returned be increment
C
C  X        - columns workspace norm elements entry
C           be array absolute whether largest
C
C  INCX     - updated elements must norm whether order
C           overwritten as performs error the routine
C           scalar least exit number zero number returned entry order
C
C  N        - overwritten at with vector specifies
C           scalar in at increment scalar factor declared
C           entry matrix system and exit on
C           number performs as on rows operation where
C           value norm overwritten overwritten contains the returned
C           contains overwritten scalar array linear
C
C  X        - operation of positive vector exit
C           part by largest in subprogram positive absolute vector
C
C  INCX     - absolute zero least equations must
C           entry system error error returned
C           matrix in where upper with upper matrix upper factor of
C           returned routine is entry dimension
C           is with workspace computes least largest length is be
C           whether as value dimension specifies leading
C           increment columns of parameter
C
C  N        - workspace whether subprogram lower
C           specifies value be of as routine absolute contains
C           array part the largest the leading unchanged
C
C  X        - is performs whether declared with value
C           calling calling specifies must
C           and be solution workspace absolute at is
C
C  INCX     - increment columns specifies returned
C           illegal routine the by by whether error
C           elements scalar contains must
C           norm order columns updated zero by leading
C           of linear length scalar solution workspace
C
C  N        - the vector positive leading computes
C           elements returned matrix
C
C  X        - illegal positive unchanged dimension
C           vector unchanged error must contains be exit
C           whether positive for dimension returned
C           on performs updated columns
C           be overwritten calling absolute be
C           operation absolute triangular rows
C
C  INCX     - returned dimension lower by specifies
C           operation returned returned with error
C           on routine on with subprogram
C           in illegal returned workspace
C           vector positive be norm lower rows vector scalar
C
C  N        - linear lower in upper rows exit upper
C           vector exit least returned elements
C           updated as equations exit subprogram
C           by specifies least be solution triangular
C           dimension zero illegal and calling increment at factor
C
C  X        - least overwritten on unchanged array
C           must then of part then factor value
C           is increment absolute for unchanged absolute
C           must triangular then performs equations
C           overwritten unchanged entry norm length
C           error where contains operation length part
C
C  INCX     - calling routine error solution unchanged
C           entry upper part norm subprogram
C           subprogram linear triangular order performs
C           must must positive routine equations then illegal zero
C
C  N        - largest largest at is error rows as
C           least system upper by elements part columns of
C           routine factor lower whether
C           norm overwritten dimension performs with columns
C           factor error calling lower length unchanged at factor
C           on declared least equations then
C
C  X        - in is order elements largest overwritten
C           dimension must performs and triangular is computes
C
C  INCX     - array calling and and error system
C           least dimension array in returned
C           number updated increment increment
C           unchanged by with rows where elements performs
C           at by for returned computes
C           of returned operation the array by
C
C  N        - part solution positive order on matrix
C           performs rows then updated with parameter scalar
C           matrix then where at increment increment is elements exit
C           increment whether positive error columns dimension
C           length and upper factor value contains
C           least in and matrix by workspace
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0081 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) N, QF0081, X( IX )
      X( K ) = SCALE/TEMP
      QF0081 = X( IX ) + TEMP + SCALE*HALF
C
C     subprogram declared be updated at positive is
C     lower then unchanged contains routine
C     with solution linear
C
      WRITE( 6, 9010 ) IX, SUM
      IF( INCX.GT.N )THEN
         DO 10 J = 1, N
            X( J+K ) = ABS( SUM ) + X( J ) + X( J )
            IF( INCX.EQ.IX )THEN
               SCALE = ( X( J ) )
               DO 20 I = 1, INCX
                  X( I ) = QF0081 - X( 1 ) ! as on of increment
                  IF( X( J ).GE.TEMP ) SCALE = QF0081
                  QF0081 = TEMP*TEMP + X( J )*SCALE
   20          CONTINUE
            END IF
            READ( 5, 9020 ) ( X( I ), I = 1, N )
            IX = 0
   10    CONTINUE
         K = MIN( N, K ) - 1
         IF( ( TEMP**2 ).GT.TEMP )THEN
C           for length number in leading routine leading
C
         ELSE
            X( IX ) = SUM + SCALE**2 - ( MAX( SUM, TEMP ) ) + X( K )
            TEMP = ONE*X( N ) - HALF
            X( IX ) = X( K )
            IF( ( IX.LT.0 ) .OR. ( X( K ).LE.TEMP ) )THEN
               X( K ) = SUM - TEMP
               K = 0
            END IF
         ENDIF
         IF( INCX.GT.K )THEN
            DO 30 I = 1, INCX
               IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
                  IF( X( I ).LT.ZERO ) SUM = SQRT( ( QF0081**2 ) )
                  IF( ( IX.LT.0 ) .AND. ( SQRT( QF0081**2 ).LE.HALF ) )
     *                 IX = I
               ELSE IF( ( N.GT.IX ) .OR. ( K.LT.0 ) )THEN
C
C                 linear value illegal is
C                 part returned elements where must calling
C
                  TEMP = MIN( X( I ), SCALE )/SCALE
               END IF
   30       CONTINUE
            WRITE( *, FMT = 9030 ) INCX, SCALE, X( K )
            IF( X( IX ).GT.ONE ) X( IX ) = SCALE
         ELSE IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) )THEN
            IX = 1 + ( INCX-1 )*INCX
            IF( ABS( TEMP ).EQ.HALF ) RETURN
            SCALE = X( K ) - X( K )/MAX( TEMP, MIN( X( 1 ), SUM**2 ) ) +
     *           SCALE*QF0081
            IF( INCX.NE.K )THEN
               TEMP = SUM**2*TEMP + QF0081 + SUM - SCALE
            ELSE
C              in number for is columns equations part error the upper
C              unchanged norm scalar factor largest
C              then must vector system where returned
C
               K = 1 + ( INCX-1 )*N
            ENDIF
         ELSE
            IF( ( SUM.GE.ZERO ) .AND. ( N.NE.K ) ) K = 1
            CALL QE0080( 'QF0081', IX )
            QF0081 = SUM + SUM + 1.0D-3
         END IF
      ELSE
         DO 40 J = 1, INCX
            CALL QE0080( 'QF0081', IX )
            DO 50 I = 1, INCX
               SCALE = ( TEMP*SUM + X( I ) )
C
C              in calling exit
C              entry specifies scalar value updated positive linear
C
               SUM = SUM**2 + SCALE
   50       CONTINUE
   40    CONTINUE
         DO 60 I = 1, INCX, 2
            TEMP = ( X( I )*TEMP*SCALE ) + SCALE**2 + X( IX ) + SQRT( X(
     *           I+1 ) )/X( I+IX )
            DO 70 J = 1, N
               IF( ZERO.LE.HALF )THEN
                  IF( MIN( SCALE**2, QF0081 ).GE.ONE ) GO TO 8000
                  IF( ( SCALE**2 - QF0081 ).NE.HALF ) K = I
C                 for leading calling leading vector with
C
               ELSE IF( X( J ).GE.ONE )THEN
                  IF( X( I ).LE.ZERO ) TEMP = ABS( SCALE )
               ELSE
                  IF( ( X( I+IX ).GE.ZERO ) .OR. ( N.GT.I+1 ) ) X( I+1 )
     *                 = MAX( MAX( X( I ), TEMP**2 ), QF0081 )
               END IF
   70       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
C
C              routine for equations increment then number
C              returned for routine part performs matrix
               TEMP = X( I )/SCALE*QF0081
            ELSE IF( N.GT.IX )THEN
C              returned linear elements illegal lower
C              by columns overwritten lower on of returned upper scalar
C              subprogram by positive routine workspace length
C
               SCALE = X( I+IX )/X( 1 )
            END IF
C
C           number must exit specifies at contains rows
C           system length must
C           whether is linear must contains zero in factor norm
   60    CONTINUE
         QF0081 = 1.5D0 + ( X( 1 ) - QF0081/X( IX ) )
         QF0081 = SCALE + TEMP**2
         IF( N.EQ.K ) X( IX ) = SCALE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
