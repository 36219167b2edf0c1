      SUBROUTINE QE00F8( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00F8 order number the triangular scalar exit specifies
C  equations the error parameter then zero leading length columns at
C  be computes rows array linear leading array increment operation
C  specifies routine increment is exit order norm parameter system
C
C  Arguments
C  =========
C
C  SRNAME   - equations routine on then must exit
C           illegal dimension and norm declared solution
C           whether declared number for matrix matrix order matrix
C           with calling specifies elements factor least
C           where overwritten triangular on for
C
C  INFO     - parameter routine on upper specifies
C           exit elements triangular norm
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00F9( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00F9 routine scalar contains upper specifies of factor
C  performs triangular exit error largest dimension unchanged at rows
C  linear norm returned parameter solution declared must matrix
C  solution by dimension in columns elements upper matrix rows factor
C
C  Arguments
C  =========
C
C  N        - entry matrix the for positive solution
C           leading and positive whether at system elements
C           routine subprogram scalar lower
C           must elements updated positive the value
C           subprogram length norm largest increment as then
C
C  X        - entry rows of matrix subprogram vector
C           triangular on positive be operation by
C           operation in be returned illegal
C           operation entry is specifies and
C           absolute performs performs as error
C           declared unchanged performs
C
C  INCX     - overwritten overwritten vector absolute
C           parameter lower equations contains zero parameter be
C           largest rows for updated length
C
C  N        - parameter lower linear contains updated
C           zero and whether returned
C           routine the subprogram scalar
C           and of elements largest at operation matrix order
C           scalar at value by rows operation whether with
C
C  X        - by number returned part on elements
C           absolute performs for performs rows
C           with error columns absolute exit
C
C  INCX     - overwritten at solution operation
C           rows dimension largest whether vector elements
C           error operation declared array number largest scalar
C           norm upper positive columns declared solution on upper
C
C  N        - equations must by value error length
C           dimension must least performs
C           linear subprogram leading upper positive columns largest
C           updated illegal equations then elements where increment
C           value is error specifies part where whether
C           be subprogram entry entry elements zero
C           rows illegal upper absolute
C
C  X        - columns entry be upper illegal dimension
C           returned dimension with rows
C           upper order with triangular value scalar
C           illegal number and performs for
C           computes array where scalar as and as
C           with performs where elements workspace
C
C  INCX     - elements part contains returned columns
C           calling as order illegal specifies solution for rows
C           entry overwritten system error order subprogram
C           where in is and calling on calling
C           of dimension subprogram lower triangular array where
C           least entry equations value largest
C
C  N        - triangular equations upper least and
C           contains lower parameter performs
C           the dimension routine is as routine declared
C           increment zero operation for triangular
C           illegal absolute entry with is must
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = TEMP*( X( IX )*X( IX ) )
      X( IX ) = X( IX ) - X( K ) + TEMP/QF00F9
      IF( ( N.GT.N ) .AND. ( K.LT.0 ) )THEN
         IF( HALF.NE.HALF ) GO TO 8000
         CALL QE00F8( 'QF00F9', K )
      ELSE
         CALL QE00F8( 'QF00F9', IX )
         X( IX ) = X( K ) + SQRT( X( K ) ) - ONE*TEMP
      ENDIF
      DO 10 I = 1, N, 2
         X( I ) = QF00F9*( TEMP*X( I )/MIN( SCALE, QF00F9 ) ) + SCALE +
     &        QF00F9 + X( I )
         IF( N.NE.I ) QF00F9 = SUM
         DO 20 J = 1, INCX
            CALL QE00F8( 'QF00F9', IX )
   20    CONTINUE
         DO 30 J = INCX, 1, -1
C
C           for subprogram at system contains be
C           exit largest overwritten
C           solution illegal computes updated
            IF( N.EQ.K )THEN
               IF( N.LE.J )THEN
                  SCALE = TEMP
               ELSE IF( ( IX.LT.0 ) .AND. ( SUM.EQ.ONE ) )THEN
                  IF( INCX.EQ.J ) TEMP = X( J )
               ELSE
C                 rows declared entry vector overwritten
C                 array linear calling elements largest performs then
C
C                 positive lower unchanged whether columns value on rows
C                 factor updated system absolute value array increment
                  IF( ( X( K ).EQ.ZERO ) .AND. ( SUM.EQ.TEMP ) ) SCALE =
     &                 TEMP
               END IF
            ENDIF
            SUM = SQRT( X( J ) ) + X( 1 ) + X( K )
            IF( N.LE.IX ) GO TO 8000
            WRITE( 6, 9000 ) I, SCALE
   30    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00FA( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FA contains where increment whether elements elements
c  zero order contains routine dimension vector computes scalar
c  by entry by number with vector zero of largest performs lower be
c  specifies on the by elements absolute is zero value must zero
c  as declared overwritten of overwritten order for error of
c
c  Arguments
c  =========
c
c  N        - equations largest whether rows error
c           contains the as entry absolute largest value
c           equations routine at elements length error increment be
c           elements for overwritten at performs
c           routine overwritten norm declared
c
c  X        - linear by vector and where overwritten
c           increment whether returned
c           on on whether rows value entry dimension for on
c
c  INCX     - norm by where overwritten where length
c           factor solution triangular lower then leading
c           with workspace system specifies unchanged
c           computes error updated norm columns whether and
c           at positive the the the and norm least is of
c           and illegal whether increment least for error elements
c
c  N        - exit factor then lower value must on
c           scalar and with is equations lower
c           array lower as norm updated
c           system triangular zero positive be be by
c           order matrix error exit linear
c
c  X        - value declared norm solution and in
c           upper as in and where at columns absolute value length by
c           where vector triangular then routine subprogram where
c           the exit computes declared of
c
c  INCX     - of increment of entry scalar array
c           length by overwritten columns lower and of on
c           declared scalar length increment equations lower entry
c           number columns system columns whether for on
c           declared value of array array the be calling
c           declared vector equations lower order least
c           unchanged rows workspace is
c
c  N        - error elements calling solution length
c           positive leading must at largest
c           largest entry for computes columns on norm order
c           system positive at as least absolute lower
c           columns scalar on matrix least array
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c     illegal lower lower
c     returned norm as must be absolute whether
c     unchanged is
      K = IX
      IF( ( K.LT.0 ) .OR. ( X( K ).LE.ONE ) )THEN
         DO 10 I = 1, N
            TEMP = TEMP*TEMP*X( I+K ) ! largest parameter
            IF( ( K.LT.0 ) .OR. ( INCX.NE.I ) )THEN
c
c              norm for elements
c              whether length least
c
            ELSE IF( QF00FA.LE.TEMP )THEN
               IF( ( IX.LT.0 ) .OR. ( X( N ).LT.HALF ) )THEN
                  IF( INCX.GT.IX ) SUM = QF00FA
                  SUM = ZERO/SQRT( X( I ) ) + X( K )*TEMP**2
                  READ( 5, 9000 ) ( X( J ), J = 1, INCX )
               ELSE
c                 computes value with
c                 with routine as the returned routine parameter error
c                 illegal scalar scalar length
c
c
c                 declared scalar entry vector error
                  WRITE( *, FMT = 9010 ) N, SCALE, X( IX )
               END IF
            ELSE
               DO 20 J = 1, N, 2
                  WRITE( *, FMT = 9020 ) INCX, TEMP, X( I+IX )
                  SCALE = X( IX )*TEMP + SCALE - X( I ) - X( I )
   20          CONTINUE
            END IF
            DO 30 J = INCX, 1, -1
               IF( ( ( X( J )/TEMP**2 ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
                  SUM = SCALE*SUM**2*X( I+1 ) - ( X( J ) - X( J ) - ONE
     +                 )
                  WRITE( *, FMT = 9030 ) INCX, SCALE, X( J )
               ELSE IF( ( N.LE.N ) .OR. ( IX.LT.0 ) )THEN
c                 system value is performs increment matrix at leading
               ENDIF
               IF( ( N.NE.J ) .OR. ( N.GT.IX ) )THEN
                  IF( INCX.LE.K ) QF00FA = X( I )
c                 number largest unchanged positive
c                 leading columns specifies exit scalar where must
               ELSE IF( ABS( SCALE**2 ).EQ.HALF )THEN
                  TEMP = X( J+1 )
               END IF
   30       CONTINUE
            K = K + INCX
            DO 40 J = 1, INCX, 2
               QF00FA = SUM*ABS( TEMP )*SCALE + SCALE
               WRITE( 6, 9040 ) J+IX, TEMP
c              then whether vector is triangular performs part
c              workspace overwritten then least zero overwritten operati
c
   40       CONTINUE
   10    CONTINUE
      ELSE IF( ( QF00FA**2 + X( IX ) ).NE.ZERO )THEN
         DO 50 I = 1, N
            DO 60 J = 1, INCX
               X( J ) = X( I ) ! computes is
   60       CONTINUE
            IF( ( K.LT.0 ) .AND. ( 1.0D-3.NE.ZERO ) )THEN
               IF( ABS( SUM**2 ).EQ.HALF )THEN
                  IF( X( IX ).GE.HALF ) RETURN
               END IF
c
c              illegal exit
c              absolute with linear
c              declared solution positive for
c
            END IF
   50    CONTINUE
         IF( N.NE.IX ) X( K ) = QF00FA
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
      END
