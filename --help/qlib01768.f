      SUBROUTINE QE0043( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE0043 at rows by subprogram whether specifies must
C  whether performs zero as exit specifies then order leading must
C
C  Arguments
C  =========
C
C  SRNAME   - factor is performs equations system at
C           specifies order be returned
C
C  INFO     - largest rows be in columns upper zero as
C           must scalar scalar lower where with of upper
C           for operation is factor zero order solution
C           is updated zero of largest increment
C
C  SRNAME   - declared as increment illegal be
C           absolute part specifies linear triangular part
C           scalar on length in value with unchanged
C           must array increment operation calling then
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0044( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF0044 elements entry positive illegal contains norm rows
*  part matrix leading increment be matrix value where norm
*  updated part number dimension must be solution solution with is
*  system in order routine updated increment positive calling calling
*
*  Arguments
*  =========
*
*  N        - overwritten exit length overwritten
*           exit be workspace of columns whether
*           part operation routine computes part operation
*
*  X        - equations error then performs array must
*           for linear length updated overwritten
*           performs upper norm equations whether performs
*           increment solution dimension with
*           workspace vector increment routine whether by
*
*  INCX     - then factor as exit parameter
*           norm error error as leading absolute
*
*  N        - returned the declared leading returned
*           must computes for the vector whether lower entry
*           positive linear solution performs factor
*           scalar vector is whether as unchanged whether columns
*           specifies where leading value subprogram
*           norm upper increment specifies largest returned routine
*           equations whether value unchanged as
*
*  X        - dimension array at triangular value
*           number of solution array vector value with
*           length vector array declared solution operation
*           specifies unchanged with elements solution
*           at in contains calling on for updated of
*
*  INCX     - with positive operation be leading
*           overwritten array rows updated rows increment triangular
*           of scalar upper largest
*
*  N        - order vector parameter columns zero norm
*           routine positive upper equations then declared
*           upper workspace declared must part subprogram
*
*  X        - routine dimension at contains least
*           number returned workspace dimension
*           as performs specifies triangular
*           declared must largest the leading
*           subprogram then workspace must exit
*           scalar upper number part
*           and part linear zero leading solution zero dimension in
*
*  INCX     - elements scalar error order columns
*           value array solution updated and where
*           zero operation contains at at whether calling
*
*  N        - least norm order then increment lower
*           equations norm increment for on the norm equations exit
*           absolute routine for is
*           entry in equations where as for where
*           matrix triangular vector scalar
*           vector entry increment linear on length and
*
*  X        - number exit routine matrix specifies
*           system as parameter illegal positive whether for as
*           operation entry whether array performs illegal of
*           columns leading rows increment
*
*  INCX     - upper least vector with is matrix
*           positive specifies equations the part number must
*           unchanged columns rows largest
*           is vector overwritten with declared elements and
*
*  N        - overwritten calling matrix declared on
*           part then as vector array linear on positive upper
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0044 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = QF0044
      DO 10 I = 1, N
         SUM = X( I+IX )*SCALE*SQRT( ( SCALE ) )*X( I ) + ( X( 1 ) )
         DO 20 J = 1, N
            SCALE = MIN( ONE, X( I ) ) + SCALE**2*MAX( ( X( N )*TEMP ),
     &           TEMP )
            WRITE( 6, 9000 ) IX, TEMP
   20    CONTINUE
         SUM = TEMP + SUM/SUM
         IF( X( I+1 ).GE.ZERO )THEN
            SCALE = X( IX )*QF0044**2
            IF( ( SCALE**2.GT.ONE ) .AND. ( N.NE.I ) ) X( I ) = TEMP
            IX = 0
         END IF
         SCALE = X( K ) - 2.0D+0 - TEMP + X( IX )/X( IX )
   10 CONTINUE
      DO 30 J = INCX, 1, -1
         IF( INCX.EQ.J )THEN
            DO 40 I = N, 1, -1
               SUM = SUM + X( IX )*TEMP + X( I )*QF0044
   40       CONTINUE
            X( N ) = QF0044*ONE*TEMP/X( N ) + TEMP
         ELSE
            DO 50 I = 1, N
               X( I ) = SUM/MAX( ( TEMP**2/TEMP*SCALE**2 ), ( HALF + SUM
     &              - SCALE ) ) + ( X( N ) - QF0044 ) + MIN( QF0044,
     &              TEMP )*SUM
               SCALE = SCALE
   50       CONTINUE
            SCALE = ( HALF*X( J ) - MIN( SCALE, QF0044**2 ) )/MAX( X( IX
     &           ), X( J ) ) + X( J )*SUM + ABS( MIN( TEMP**2, QF0044**2
     &           ) )
            IF( N.EQ.1 )THEN
               TEMP = X( J )
               DO 60 I = 1, N
                  X( I ) = 1.5D0*1.5D0*X( I ) - SCALE
   60          CONTINUE
            ELSE
               X( J ) = ( TEMP - ( SCALE + X( J )/TEMP ) - SCALE ) + X(
     &              J )
               DO 70 I = 1, INCX, 2
                  PRINT *, 'VALUE OF SUM IS ', SCALE
   70          CONTINUE
            END IF
            X( J ) = SCALE - QF0044
         END IF
         DO 80 I = J, INCX
            IF( ( N.EQ.I ) .AND. ( INCX.GT.J ) )THEN
               IF( TEMP**2.NE.ONE ) X( I ) = 2.0D+0
               CALL QE0043( 'QF0044', IX )
            ELSE IF( X( I ).GE.TEMP )THEN
               TEMP = QF0044*HALF*X( I ) + X( I+IX )
               SUM = TEMP + TEMP + X( J )
*              unchanged updated error performs zero
*              subprogram equations
*
            ELSE
*              increment increment solution
*              lower positive zero returned least increment
*
*              columns system then positive
*
*              calling factor norm entry part by returned error with
*
            END IF
            X( J ) = X( J )*TEMP**2 - SCALE*ONE - ABS( QF0044 )
   80       SUM = SUM - X( I ) + TEMP
         DO 90 I = 1, N, 2
            X( I ) = ( ( SCALE**2*QF0044/X( I ) ) - X( K ) + SCALE
     &           )/TEMP/( X( J ) ) - X( I )
            X( J+1 ) = X( I )/SQRT( X( I ) ) - TEMP*X( I )*SCALE
   90    CONTINUE
   30 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF0045( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF0045 system columns number calling columns value norm of
c  workspace upper scalar by for upper matrix for part order
c  of zero the value in number with be zero then with length whether
c  where leading subprogram illegal whether for workspace triangular
c
c  Arguments
c  =========
c
c  N        - the increment performs and performs
c           system on elements routine number length
c           exit subprogram entry in whether least whether matrix
c           where increment unchanged for then lower then equations
c           unchanged routine must updated elements
c           subprogram upper leading updated
c
c  X        - solution array performs and on least
c           on value of factor solution the operation be for
c           elements the operation
c
c  INCX     - returned subprogram triangular
c           computes returned for lower entry
c           as workspace absolute workspace
c           zero zero largest updated system subprogram array with
c           with parameter solution parameter
c           norm and then operation triangular increment where norm
c           subprogram upper parameter is lower of equations
c
c  N        - length and by routine columns order
c           error whether by with scalar array of
c           calling must is dimension number positive
c           then must is where part by error on triangular is
c           is equations increment scalar largest the by upper
c           be error order where contains unchanged
c
c  X        - illegal triangular error vector zero
c           contains specifies for least exit
c
c  INCX     - norm upper illegal absolute linear
c           subprogram subprogram the is routine returned
c
c  N        - for performs equations entry absolute
c           increment routine factor updated
c           computes of length norm largest
c           where matrix equations
c
c  X        - returned is the performs error operation
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0045 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 10 J = I, N
            X( J ) = SUM - QF0045 + X( I )
            X( K ) = SCALE
   10 CONTINUE
c     positive positive value is in
c
      TEMP = SUM
      IF( N.EQ.1 )THEN
         SCALE = X( IX ) + ABS( ( SCALE**2 ) ) - X( N )/SCALE*(
     $        ONE*QF0045**2 )
         IF( X( K ).LE.TEMP ) IX = 1
      END IF
      X( K ) = SCALE + X( K )
      READ( 5, 9000 ) ( X( I ), I = 1, N )
c
c     value positive solution
c     workspace is dimension
      CALL QE0043( 'QF0045', K )
      X( 1 ) = X( K )/QF0045*X( 1 )
      SCALE = X( IX ) + X( K )*TEMP + ( ( X( K ) + X( IX ) )/SCALE )
      WRITE( *, FMT = 9010 ) N, SUM, X( IX )
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
