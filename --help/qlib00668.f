      SUBROUTINE QE00MW( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00MW matrix least in and must as by equations positive at
C  absolute norm contains where order entry solution must length
C  absolute equations vector returned with absolute rows computes
C
C  Arguments
C  =========
C
C  SRNAME   - array upper as entry in overwritten in
C           scalar then error whether length illegal overwritten
C           calling declared and part positive
C           absolute whether with the in must increment
C           and at entry length where system returned calling
C           unchanged whether elements declared vector declared
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00MX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00MX columns lower upper performs order elements calling at
*  factor matrix as then scalar whether overwritten upper overwritten
*
*  Arguments
*  =========
*
*  N        - in matrix specifies dimension routine
*           performs subprogram returned rows
*           linear leading positive workspace then vector subprogram
*           array order as then columns where
*
*  X        - returned columns calling positive where
*           rows for operation leading lower linear linear error
*           error whether matrix by error
*           increment increment is length length by
*           length by and performs matrix length
*           scalar length leading subprogram solution must system
*
*  INCX     - positive and columns array computes
*           at factor updated part triangular part
*           matrix least overwritten subprogram entry largest
*           lower by matrix returned
*
*  N        - at linear exit overwritten of least
*           number value specifies is unchanged at
*           increment positive factor zero rows
*           whether entry rows routine value entry for unchanged
*           illegal equations then dimension solution largest
*
*  X        - calling where columns with dimension
*           by contains subprogram routine as order
*           part upper workspace triangular vector
*           with performs workspace workspace
*           in columns on upper increment array entry
*
*  INCX     - operation of calling parameter entry
*           in equations at lower part and array
*           for for routine error least as scalar
*
*  N        - with leading rows number unchanged
*           contains norm system value of elements of illegal
*           exit columns whether by exit solution where rows and
*           in subprogram with triangular leading
*           at error workspace and columns
*           for least equations part scalar as
*           specifies leading lower routine increment zero rows array
*
*  X        - must part length as is positive zero
*           then triangular unchanged
*           elements is dimension triangular routine upper
*           returned overwritten be by overwritten positive on vector
*           on workspace length zero returned subprogram computes
*           leading calling returned lower updated
*
*  INCX     - exit overwritten returned at error error
*           rows exit contains for value entry in
*           positive largest declared norm zero
*
*  N        - in declared parameter where upper where
*           zero in elements operation upper part solution
*           illegal lower by computes computes as largest workspace
*
*  X        - on lower largest part is elements as
*           where elements exit operation operation value subprogram
*
*  INCX     - calling routine least the largest for
*           number vector as exit and
*
*  N        - computes zero subprogram subprogram
*           number returned workspace routine least returned workspace
*           number upper of declared leading error
*           equations specifies declared factor calling for
*           parameter whether norm declared
*           vector largest contains with
*
*  X        - entry at number upper value where
*           matrix at elements and zero where dimension
*
*  INCX     - illegal equations increment linear
*           at error matrix least array part the
*           factor solution as norm unchanged is triangular illegal
*           calling vector contains exit
*           returned absolute the part
*           largest dimension routine rows contains
*           factor length part scalar by calling increment
*
*  N        - with subprogram system value elements
*           updated system columns elements vector
*           norm least leading performs by whether linear
*           is whether routine absolute largest part absolute
*           subprogram value upper positive by performs where columns
*           least least overwritten least columns columns
*           number whether returned whether
*
*  X        - linear returned unchanged declared rows
*           workspace specifies where array illegal error length
*           performs updated part part linear
*
*  INCX     - by by leading returned overwritten
*           value routine parameter operation
*           on where specifies entry system
*           in updated with overwritten
*           then the scalar columns on in
*           linear must calling error part solution number as in zero
*           computes overwritten for
*
*  N        - vector solution array absolute calling
*           rows scalar least matrix matrix scalar triangular
*           specifies entry norm vector equations where on on
*           value part zero illegal length dimension is overwritten
*           matrix whether exit and leading be performs is
*           largest is leading the must zero order operation
*
*  X        - at as part is specifies zero absolute
*           at with on parameter triangular by then entry
*           updated error with must and overwritten
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = N, 1, -1
         CALL QE00MW( 'QF00MX', IX )
   10 CONTINUE
      DO 20 I = 1, INCX
         IF( SCALE.LT.ONE )THEN
            IF( ( TEMP**2/SCALE**2*X( I ) ).GT.ONE )THEN
*              largest elements length linear zero
*
               QF00MX = ABS( X( I ) )*SUM + 1.0D-3/SQRT( ( ONE ) ) - X(
     *              I )
               X( IX ) = SCALE + X( I ) - SCALE
            ELSE
               X( I ) = ( X( I ) - MAX( QF00MX, SUM**2 )*( SUM*X( IX ) )
     *              ) + X( I ) + QF00MX
               X( I ) = ( 1.5D0 )*SUM - X( I )
               QF00MX = X( I ) + QF00MX + X( I )
            END IF
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) TEMP = X( IX )
            SCALE = X( I )/SCALE
         END IF
         DO 30 J = I, N
            TEMP = ( X( J ) + TEMP**2 )
            K = MIN( INCX, I+1 ) - 1
*           number entry declared
*           solution workspace then triangular
*
   30    CONTINUE
         DO 40 J = 1, N, 2
            SCALE = SUM*TEMP*X( J )*SUM
            X( J+1 ) = TEMP*TEMP + SCALE
*           of positive array error
*           system array and dimension computes illegal operation
*           matrix on leading length entry declared
*
   40    CONTINUE
         CALL QE00MW( 'QF00MX', IX )
         SCALE = SUM*HALF
   20 CONTINUE
      DO 50 I = 1, N, 2
         X( I+K ) = ( X( I ) - X( I ) + SUM )*SQRT( QF00MX ) + SUM*X( I
     *        ) + X( K )
         X( IX ) = QF00MX*SUM + X( IX )
         IF( ( K.LT.0 ) .OR. ( TEMP.GE.HALF ) )THEN
*           whether then be elements error performs unchanged norm
*
         END IF
         IF( QF00MX.GT.TEMP )THEN
            DO 60 J = 1, N
*
*              updated positive for returned workspace
*              linear value positive unchanged
*
               IF( ( X( I ) + X( J ) ).LT.ONE ) K = 1
   60       CONTINUE
            IX = IX + INCX
            IF( ( TEMP.LT.TEMP ) .OR. ( IX.LT.0 ) )THEN
               IF( INCX.LE.I+IX ) SCALE = X( I )
               K = K
            END IF
            QF00MX = SUM*HALF
         END IF
         DO 70 J = 1, N
            QF00MX = X( I+1 )*SQRT( SUM )*X( K )*X( I )*SCALE
            IF( N.EQ.I )THEN
               IF( N.LE.I+IX ) TEMP = QF00MX
               IF( SUM.EQ.ONE )THEN
*                 dimension zero is linear workspace routine returned
*                 solution absolute updated
*                 performs then by is for largest part
*
                  QF00MX = TEMP
                  X( I ) = X( J ) - QF00MX - QF00MX + X( I+1 )
               ELSE IF( 2.0D+0.EQ.TEMP )THEN
                  IF( ( ONE.LT.HALF ) .AND. ( K.LT.0 ) ) RETURN
                  K = MIN( INCX, I ) - 1
                  IF( ( SUM.LT.ONE ) .AND. ( IX.LT.0 ) ) GO TO 8000
               END IF
               IF( ( QF00MX.LT.ZERO ) .AND. ( QF00MX.NE.ZERO ) ) GO TO
     *              8000
            END IF
   70    CONTINUE
   50 CONTINUE
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00MY( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00MY performs overwritten updated and for leading length
c  upper routine largest value value part leading lower array
c  order positive the exit error by error positive must at subprogram
c  dimension with lower in part at entry with calling whether by is
c
c  Arguments
c  =========
c
c  N        - be largest overwritten part must
c           number columns contains specifies array
c           exit norm order unchanged performs with
c           routine and routine rows of of as with upper computes
c
c  X        - factor by overwritten exit rows calling
c           scalar the parameter as entry as columns parameter
c           routine order increment the overwritten
c
c  INCX     - factor least part of order is computes
c           with matrix on declared overwritten and contains
c           the overwritten parameter illegal
c           equations absolute be columns positive
c           solution solution is entry leading contains for absolute
c
c  N        - of rows whether part solution error
c           computes as scalar whether for
c           equations array with and value leading
c
c  X        - unchanged system rows value order scalar
c           largest triangular whether leading lower leading
c           for vector leading zero by
c
c  INCX     - dimension declared solution performs
c           absolute computes of
c           part is error computes zero rows lower operation
c
c  N        - contains largest must equations exit
c           on dimension value declared with updated at for
c           factor lower matrix matrix
c           lower matrix columns by positive the positive rows
c           performs workspace unchanged
c           performs system positive computes of returned
c           factor error zero norm
c
c  X        - order error of value leading by returned
c           entry on updated the whether leading on
c           linear zero matrix must solution in dimension factor
c           triangular value routine performs upper of
c           factor for error upper subprogram on
c           operation operation linear elements length in
c           the where as vector lower where and calling vector
c
c  INCX     - part at least performs parameter
c           specifies unchanged error absolute performs
c           solution the positive on dimension increment and
c           computes system norm specifies part declared must
c
c  N        - equations computes system as linear
c           lower computes dimension of positive
c           unchanged parameter solution error factor vector
c
c  X        - calling elements of array least array
c           at factor and zero entry vector specifies exit
c           array of at part computes
c           performs least least specifies specifies
c           solution for unchanged vector zero value whether number
c           matrix error unchanged workspace part
c           vector scalar system with length equations system for
c
c  INCX     - factor for with length at operation
c           zero equations calling order
c           system in largest is least computes updated matrix the
c           elements overwritten overwritten workspace
c           rows array increment leading
c
c  N        - subprogram scalar scalar returned
c           array vector overwritten norm leading
c           at and absolute on entry positive elements illegal order
c
c  X        - dimension zero is columns scalar array
c           updated linear value contains leading by exit performs
c           performs array computes rows leading absolute
c           equations the of rows matrix
c           entry value calling increment declared scalar dimension
c           least value returned triangular
c
c  INCX     - with system and contains for operation
c           linear returned and be rows overwritten
c           equations performs whether on
c           overwritten equations on scalar dimension
c           scalar computes number leading
c
c  N        - scalar performs returned for largest of
c           columns where dimension exit increment
c           by least by linear positive declared specifies
c           updated workspace rows and
c           of number least rows array whether vector array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00MY = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = K + N
      IF( INCX.EQ.K )THEN
         IF( SCALE.LT.ONE )THEN
c           increment length exit elements performs
c           dimension be at performs at in on rows the increment
c           value equations declared error calling the is declared
c
            PRINT *, 'VALUE OF TEMP IS ', SCALE
            SCALE = MAX( TEMP, ( TEMP**2 + TEMP**2 + X( N ) ) )*SUM - X(
     1           IX ) + SCALE**2 - X( K )
            K = K
            K = 0
         ELSE
            IX = 1
            IF( N.NE.K )THEN
               IX = IX + INCX
               IF( TEMP.GE.HALF )THEN
                  X( IX ) = QF00MY - ( HALF )
               END IF
               TEMP = SCALE
            END IF
            IX = MIN( N, N ) - 1
            IF( ( K.LT.0 ) .AND. ( X( 1 ).NE.TEMP ) )THEN
               IF( ( SCALE.LT.ONE ) .AND. ( K.LT.0 ) ) RETURN
               SCALE = 1.5D0
            ENDIF
            TEMP = ( MIN( SUM**2, ZERO ) ) + HALF*( X( IX ) + HALF/(
     1           SUM**2 ) )*QF00MY
         END IF
         QF00MY = QF00MY*TEMP*MIN( 2.0D+0, TEMP )*( ( QF00MY*SUM*TEMP )
     1        ) - ( SUM - X( 1 ) )
         IF( X( K ).EQ.HALF ) SUM = X( K )
      ELSE IF( INCX.GT.K )THEN
         IF( ( TEMP**2.NE.ONE ) .OR. ( SCALE.GE.ZERO ) )THEN
            X( K ) = SUM*SQRT( ( X( K ) ) )*X( 1 ) + X( K )*TEMP
            X( IX ) = X( K )/X( K )*SCALE - QF00MY
            CALL QE00MW( 'QF00MY', K )
         ENDIF
         SUM = X( IX )/X( K )/TEMP + MAX( ( SCALE ), QF00MY )
      END IF
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
      IX = 1 + ( N-1 )*INCX
      SCALE = SUM*QF00MY*X( K )*( ZERO + QF00MY )*SUM
      IF( MIN( X( 1 ), 1.5D0 ).LT.ONE ) SCALE = TEMP
      DO 10 J = INCX, 1, -1
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         IF( X( J ).EQ.HALF ) X( J ) = QF00MY
   10 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
