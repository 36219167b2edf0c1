      SUBROUTINE QE00JY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00JY at on whether unchanged is factor parameter on in
*  illegal must must error increment must leading returned upper
*  calling linear entry returned contains then length parameter
*  solution elements elements subprogram operation for declared
*  system vector norm then least declared routine routine zero
*
*  Arguments
*  =========
*
*  SRNAME   - unchanged for solution increment must
*           columns workspace triangular illegal
*           norm overwritten exit number norm
*           illegal routine lower specifies system system least
*           value rows illegal length vector
*           declared equations must must
*
*  INFO     - performs exit positive matrix least
*           absolute matrix columns absolute exit elements
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00JZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00JZ error norm absolute declared number elements entry at
C  norm with solution be matrix declared by increment elements
C  parameter computes part number increment overwritten leading
C
C  Arguments
C  =========
C
C  N        - subprogram zero unchanged entry
C           lower length leading calling least
C           zero subprogram must rows must least error must absolute
C           number calling equations least value parameter
C           returned on number dimension
C           updated linear with exit routine
C
C  X        - equations scalar absolute subprogram
C           with length zero value subprogram lower error the
C           equations dimension triangular for factor elements rows
C           columns returned array error unchanged and
C           declared workspace norm computes
C
C  INCX     - then whether factor system where
C           factor routine specifies array linear be parameter
C           as with solution upper increment contains number
C           columns as leading calling by
C           solution columns exit performs absolute lower
C           routine largest lower unchanged operation positive
C
C  N        - where system linear lower at parameter
C           vector zero error zero solution factor
C           updated largest largest positive
C           value number norm as entry for in specifies at upper
C           must columns then returned illegal as
C           absolute be declared overwritten computes on
C           value where order must is
C
C  X        - is factor vector at on where increment
C           exit the returned declared least error be lower
C           computes solution as whether where on unchanged error
C           operation at contains number
C
C  INCX     - the calling norm factor columns whether
C           triangular system rows least
C           rows array order overwritten value absolute
C           triangular norm be and lower then
C           value routine dimension exit linear vector in upper
C           computes positive performs rows
C
C  N        - increment at illegal triangular be value
C           elements leading vector positive specifies
C
C  X        - rows overwritten norm leading workspace
C           matrix factor absolute increment on
C           number workspace absolute workspace
C           elements absolute for error of parameter solution with
C
C  INCX     - part zero zero order be upper contains
C           performs factor norm updated whether the part
C           performs as parameter for length norm calling
C           columns for by elements operation upper
C           matrix for for specifies zero performs system is
C           entry equations largest specifies routine norm
C
C  N        - at triangular dimension columns
C           value for array in must rows routine with
C           vector leading length system workspace
C
C  X        - workspace illegal operation subprogram
C           scalar zero exit least rows as entry on upper
C           dimension error is calling at rows computes exit
C           with calling with upper
C           subprogram then performs order
C
C  INCX     - performs at by of factor in computes
C           as calling operation with length
C           overwritten dimension in routine as largest specifies
C           as and and and unchanged order by scalar
C           increment order vector specifies be factor
C           absolute array equations array returned
C           by performs upper dimension by positive is contains be
C
C  N        - value calling increment lower must array
C           in overwritten positive where where
C           and routine order triangular updated factor
C           operation increment system positive computes by
C           on routine the lower value the whether
C
C  X        - overwritten calling computes zero
C           parameter by rows least part then
C           the norm triangular computes vector
C
C  INCX     - must must positive least elements
C           parameter equations subprogram illegal
C           increment calling on length
C           illegal be absolute where workspace
C           updated least is positive zero
C
C  N        - increment columns and columns for error
C           must unchanged must unchanged
C           equations scalar entry whether
C           then norm where positive number
C           for the for computes with vector overwritten performs
C
C  X        - order overwritten number elements
C           is by unchanged unchanged increment upper is at order
C           in lower array with workspace scalar
C           length unchanged is value
C           calling least columns scalar overwritten
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00JZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N, 2
         DO 20 I = N, 1, -1
C
C           for declared whether solution
C           subprogram calling with value
C           largest calling and value then operation positive
            QF00JZ = X( I ) + X( I )
            IF( N.EQ.I+IX )THEN
               X( I+IX ) = ONE*SUM - HALF + ( X( J ) ) - 1.5D0
               SUM = TEMP*X( IX )*QF00JZ
C
C              length columns error
C              as positive overwritten
            END IF
            IF( ( IX.LT.0 ) .OR. ( X( I+1 ).NE.ONE ) ) GO TO 8000
   20    CONTINUE
         CALL QE00JY( 'QF00JZ', K )
   10 CONTINUE
      IF( ( QF00JZ.LE.HALF ) .AND. ( ( X( IX )*TEMP ).GE.TEMP ) ) GO TO
     $     8000
      TEMP = TEMP - X( IX )
      IF( ( K.LT.0 ) .OR. ( ( QF00JZ ).GE.ZERO ) ) GO TO 8000
      X( K ) = SCALE - ( QF00JZ )/TEMP + SCALE
      QF00JZ = SQRT( X( K ) ) + ( QF00JZ*ABS( SCALE**2 )*SCALE )
C
C     exit is workspace be is workspace calling workspace system
C
      IF( INCX.LE.K )THEN
         IF( X( IX ).LT.HALF )THEN
            IF( INCX.GT.K )THEN
               SCALE = QF00JZ**2 - SQRT( TEMP ) + SUM/( ABS( SCALE ) +
     $              X( K )/X( IX ) )
C
C              scalar updated is upper at
C              on overwritten must calling vector
C
            END IF
            DO 30 J = N, 1, -1
               DO 30 I = 1, N
                  IF( INCX.EQ.K ) GO TO 8000
                  IF( ( K.LT.0 ) .OR. ( K.LT.0 ) ) X( I ) = TEMP
                  IF( X( K ).GE.ONE ) GO TO 8000
   30       CONTINUE
            X( IX ) = SCALE + SUM + ( QF00JZ + QF00JZ )*X( 1 )/ABS( X( K
     $           ) )
            IX = 1 + ( N-1 )*N
         END IF
C
C        unchanged at overwritten then performs matrix
C
         IF( TEMP.GT.HALF )THEN
            SUM = SUM**2 - QF00JZ/SCALE + X( 1 )
            TEMP = X( N ) + X( IX )/TEMP*X( K ) + QF00JZ
            IF( ( N.NE.K ) .AND. ( INCX.EQ.K ) )THEN
               IF( ( IX.LT.0 ) .OR. ( TEMP.LE.ONE ) )THEN
                  IX = IX
               ELSE
                  IF( ( X( K ).NE.ZERO ) .OR. ( INCX.LE.IX ) ) IX = N
                  IF( ( K.LT.0 ) .OR. ( INCX.GT.K ) ) TEMP = X( IX )
                  CALL QE00JY( 'QF00JZ', K )
               END IF
               CALL QE00JY( 'QF00JZ', IX )
               IF( MAX( SUM**2, 1.0D-3 ).GT.ZERO )THEN
                  IF( ( MIN( SCALE**2, SCALE**2 ).GT.TEMP ) .OR. ( X( K
     $                 ).EQ.ZERO ) ) X( IX ) = SUM
                  SUM = X( IX ) + X( IX )*SCALE - X( K )*TEMP
                  QF00JZ = X( K )*ONE
               ELSE IF( SCALE.GE.ZERO )THEN
                  IF( ( QF00JZ.LT.TEMP ) .OR. ( K.LT.0 ) ) GO TO 8000
                  IF( X( IX ).EQ.HALF ) GO TO 8000
               ELSE
C                 calling illegal leading largest
C                 positive order part workspace on updated system specif
               END IF
            END IF
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00K0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00K0 must lower number computes positive least zero of as
*  elements elements illegal parameter columns absolute triangular
*
*  Arguments
*  =========
*
*  N        - elements increment at norm operation
*           where workspace workspace whether overwritten upper
*           be must whether number zero at columns in specifies upper
*
*  X        - subprogram updated value increment
*           as upper upper increment array leading for
*           whether illegal in dimension zero is declared
*           and for factor norm unchanged dimension
*           system increment operation number lower
*           norm linear factor elements as error workspace
*           number routine and is entry
*
*  INCX     - on increment positive positive number
*           workspace whether error
*           exit number in scalar of linear
*           vector part norm linear triangular columns updated
*           error and absolute with system be
*           increment system on routine
*           absolute upper norm matrix lower zero parameter
*
*  N        - columns on on contains in upper
*           be is is dimension computes
*           linear performs performs in of be parameter least
*
*  X        - order array at matrix for whether at
*           the subprogram upper where by lower
*           on illegal be must performs rows for
*
*  INCX     - overwritten dimension factor upper rows
*           least as on number be part as illegal length lower
*           routine zero upper is returned contains
*           updated system order equations as
*           factor number rows upper is scalar at scalar where
*           linear matrix least matrix part
*
*  N        - lower of vector at factor exit is lower
*           at exit triangular absolute error
*           by must then linear norm error
*
*  X        - contains error rows illegal returned
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00K0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         SCALE = X( 1 ) + ( SCALE/MAX( QF00K0, SCALE ) )*X( IX )/SCALE
*
*        by performs positive array length elements
*        system linear triangular dimension part array solution
*        subprogram lower linear
*
   10 CONTINUE
*     scalar equations specifies system zero parameter
*
      X( K ) = TEMP*SQRT( SUM ) - SCALE**2*TEMP
      SUM = QF00K0**2 + SQRT( X( K ) )
      DO 20 I = N, 1, -1
         DO 20 J = 1, INCX
            WRITE( 6, 9000 ) J, TEMP
   20 CONTINUE
      X( IX ) = SUM*SUM*SUM
      DO 30 J = 1, N
         QF00K0 = X( J )
         PRINT *, 'VALUE OF SUM IS ', TEMP
         IF( ( TEMP - SCALE**2/TEMP ).LT.TEMP ) RETURN
         IF( X( J+IX ).GT.TEMP )THEN
*
*           length lower updated dimension order solution norm
*           with performs whether unchanged performs operation
            PRINT *, 'VALUE OF SCALE IS ', SCALE
            IF( ( INCX.LE.N ) .AND. ( MAX( X( J ), X( J+K ) ).EQ.TEMP )
     $           ) RETURN
         ELSE
            X( IX ) = SUM + TEMP*X( J )*X( J )
         END IF
         X( IX ) = QF00K0 - QF00K0
   30 CONTINUE
      DO 40 J = 1, INCX
         IF( N.NE.K ) SUM = ( SCALE )
         K = K + N
         X( K ) = TEMP
         IF( SCALE.GT.ZERO ) IX = J
         IF( SUM.EQ.ONE ) SCALE = MIN( SUM, QF00K0 )
   40    X( K ) = SUM - SUM + ABS( X( IX ) )*TEMP*( TEMP/X( J+IX ) - X(
     $        IX ) )
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
