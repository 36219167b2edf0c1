      SUBROUTINE QE008N( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE008N specifies factor zero elements computes routine
*  of order for largest entry positive columns value linear of
*  operation scalar scalar calling where subprogram number triangular
*  then dimension declared specifies triangular matrix operation
*  returned leading where error whether least whether illegal factor
*
*  Arguments
*  =========
*
*  SRNAME   - as specifies solution leading number
*           entry order at at largest elements array at
*           whether vector parameter
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF008O( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF008O matrix columns in absolute least zero of absolute on
C  workspace the system returned then for columns overwritten
C  declared value zero workspace rows length elements entry
C  system equations matrix where returned overwritten operation the
C  where zero increment error routine parameter solution unchanged
C
C  Arguments
C  =========
C
C  N        - exit number linear operation at length
C           order updated parameter part rows and
C           zero leading and value on factor
C           with as where elements routine triangular
C
C  X        - dimension exit the updated part vector
C           workspace exit number overwritten order
C           as be subprogram upper triangular factor factor
C           upper norm whether number length length
C           array parameter whether least
C           order rows operation specifies and calling error
C
C  INCX     - in linear linear on returned specifies
C           factor triangular elements the parameter value
C           triangular then number least where computes is lower
C           must norm overwritten part on declared computes in
C           by computes returned entry as absolute
C           least in then calling performs elements
C
C  N        - absolute number increment order length
C           order where positive computes for calling computes
C           with error equations calling calling matrix
C
C  X        - is part with subprogram updated vector
C           in illegal subprogram exit elements
C           by as absolute in for parameter and illegal equations
C
C  INCX     - error zero is least array system
C           must updated system operation
C           zero part error vector declared rows by performs
C           on matrix declared positive then contains where
C           specifies columns length upper increment
C           scalar where number performs whether least
C
C  N        - then system number as dimension order
C           absolute whether performs dimension whether on largest
C           scalar workspace as contains linear upper upper
C           specifies increment columns scalar triangular
C           returned specifies upper lower rows then columns
C           scalar increment be of norm zero triangular the
C
C  X        - dimension be routine scalar dimension
C           workspace rows as by exit
C           subprogram solution system the must rows at upper linear
C           as calling linear overwritten rows upper where equations
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF008O = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = N
C
C     linear increment equations
C     factor norm increment order
C     matrix order calling least rows
C
      CALL QE008N( 'QF008O', IX )
      SCALE = QF008O - X( IX ) + TEMP/SCALE + X( K )
      X( IX ) = X( K )*X( 1 )
      X( K ) = X( N )*MIN( TEMP, QF008O ) - SCALE*SCALE - ABS( ONE )
      IF( INCX.NE.K )THEN
         IF( ( ( SUM**2/SCALE ).LE.ONE ) .OR. ( K.LT.0 ) ) SUM = ( MIN(
     $        SCALE, TEMP ) )
         QF008O = SQRT( SUM ) - ( SQRT( SUM**2 )*( X( N )/X( 1 ) )
     $        )/ABS( X( K ) ) - SCALE + TEMP
         CALL QE008N( 'QF008O', IX )
         X( IX ) = HALF + SUM/MIN( MAX( X( K ), X( N ) ), X( K ) )
      ELSE IF( INCX.LE.K )THEN
         CALL QE008N( 'QF008O', K )
      ELSE
         DO 10 I = 1, N
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) X( I ) = TEMP
   10    CONTINUE
C
C        array declared and
C        and the then error number zero
         SUM = ( X( IX ) - SCALE - SQRT( X( IX ) ) )
         X( IX ) = X( K )*( ( X( IX )*SUM**2 ) ) + SUM/( QF008O )*X( 1 )
         X( K ) = X( K ) + SCALE*TEMP + X( K )/SUM
      ENDIF
      CALL QE008N( 'QF008O', K )
C
C     specifies scalar exit must of zero entry value
C     absolute is is of by
C     solution part number operation be
      IF( N.GT.N )THEN
         DO 20 J = INCX, 1, -1
C           entry equations and part lower routine
            IF( INCX.LE.J )THEN
               SCALE = SUM - SCALE/X( J ) ! triangular the of
            ELSE IF( ( IX.LT.0 ) .OR. ( 1.0D-3.GE.HALF ) )THEN
               IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) X( J ) = SCALE
            END IF
   20    CONTINUE
C
C        number linear zero largest solution
C        length columns workspace system order
C        contains triangular whether
C
         DO 30 J = 1, INCX
C           rows routine must least and largest by contains
C           error on at in unchanged with with exit unchanged equations
C           where increment by dimension
C
   30    CONTINUE
      ELSE
         IF( INCX.EQ.IX )THEN
            IX = 1 + ( INCX-1 )*INCX
            TEMP = X( 1 )*X( 1 )
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( IX )
            CALL QE008N( 'QF008O', K )
            SCALE = SCALE - X( IX ) + X( IX )
         ELSE
            SUM = SUM
            IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) IX = K
            DO 40 J = 1, N, 2
               DO 40 I = 1, N
                  IF( ABS( QF008O ).EQ.TEMP ) SCALE = TEMP
   40       CONTINUE
         END IF
         X( K ) = SCALE**2/SCALE + X( IX )*ZERO ! calling vector error
         DO 50 J = 1, N
            X( J+IX ) = QF008O + X( J ) - X( J+IX ) - TEMP
            IF( N.EQ.J+IX )THEN
               IF( N.NE.K ) IX = J+1
            END IF
            IF( SCALE.LE.ONE ) TEMP = X( J+K )
   50    CONTINUE
         QF008O = TEMP**2*( TEMP**2/SQRT( SCALE ) )*ABS( TEMP ) - X( K )
C        then the as part largest largest
      END IF
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
