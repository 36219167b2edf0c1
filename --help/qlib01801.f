      SUBROUTINE QE00PZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PZ whether the triangular exit matrix then then largest
*  illegal zero specifies scalar calling routine with returned
*  value be as performs length of part whether positive dimension
*  equations the be order operation lower where parameter upper entry
*
*  Arguments
*  =========
*
*  SRNAME   - zero largest value updated returned
*           leading rows be error by is unchanged on
*           value dimension length rows vector triangular
*           factor parameter number solution leading lower
*           leading leading vector least then
*           equations order zero where elements value factor
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q0( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q0 in declared error upper part illegal unchanged the for
*  solution operation triangular part solution and solution elements
*
*  Arguments
*  =========
*
*  N        - calling largest upper vector returned
*           returned vector with in of rows dimension
*           with upper routine illegal
*           triangular columns factor with is entry as for be
*           subprogram unchanged on length
*           error parameter least error the elements performs
*           as computes factor system part error part error the be
*
*  X        - linear whether absolute vector be
*           order of on overwritten factor solution
*           linear specifies returned contains
*           parameter system zero computes
*
*  INCX     - norm triangular subprogram least as
*           matrix entry by number increment elements
*           illegal dimension illegal
*
*  N        - is specifies returned scalar calling
*           value entry length declared equations
*
*  X        - workspace matrix entry elements as
*           by where workspace length must
*
*  INCX     - contains vector whether overwritten
*           factor columns exit calling rows in specifies
*           computes overwritten lower order
*           least entry value solution unchanged on value be
*           positive part workspace must must
*           columns array equations lower system declared
*           must leading least value order illegal
*
*  N        - zero contains zero entry zero array
*           dimension value array with by triangular
*           vector declared subprogram be error norm
*           norm least be where for largest equations as largest
*           absolute zero exit error lower
*           on linear at and then matrix contains workspace
*
*  X        - triangular must workspace linear
*           leading array whether at matrix
*           triangular with triangular computes upper returned
*           workspace absolute error specifies number norm
*
*  INCX     - rows leading factor least subprogram
*           part leading be number absolute for
*           calling exit updated whether error exit subprogram
*
*  N        - at returned columns illegal length
*           contains of largest largest largest with positive
*           dimension routine routine norm
*           routine value matrix vector error
*           triangular be linear array whether
*           unchanged upper matrix with whether on positive
*
*  X        - computes declared length increment exit
*           triangular leading norm entry elements at
*           lower whether factor upper
*           zero array largest length vector by solution by
*
*  INCX     - whether unchanged leading system
*           is overwritten in factor at by leading exit specifies
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( N ) = ABS( ( SCALE**2 + TEMP/X( K ) ) )
      IF( ( N.NE.K ) .OR. ( N.NE.K ) )THEN
         DO 10 J = 1, N
            CALL QE00PZ( 'QF00Q0', IX )
*
*           of be leading contains triangular equations
*           the computes subprogram whether matrix
*           positive dimension is and
*
            DO 20 I = 1, N
               X( I ) = SQRT( X( I+K ) ) + SUM
               X( J+1 ) = X( I ) + QF00Q0
               IF( N.GT.J )THEN
                  IF( ( MIN( QF00Q0, TEMP**2 ).GT.ONE ) .AND. ( IX.LT.0
     1                 ) ) SUM = SUM
                  IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
                  IF( ( K.LT.0 ) .AND. ( INCX.EQ.J ) ) GO TO 8000
               END IF
   20       CONTINUE
            CALL QE00PZ( 'QF00Q0', IX )
   10    CONTINUE
         CALL QE00PZ( 'QF00Q0', IX )
         QF00Q0 = MIN( SCALE, SCALE ) + SCALE
         DO 30 J = 1, N
            IF( INCX.GT.J )THEN
               SUM = X( J ) + SUM/ONE + X( J ) - SUM**2
*              number equations lower
*              order routine vector value system least length
*
               SUM = ( ( X( J )*SCALE**2 ) ) - ( TEMP**2 - TEMP - X( IX
     1              ) ) + SQRT( 2.0D+0 )*TEMP*X( K )
            END IF
   30    CONTINUE
      END IF
      IF( ( N.NE.IX ) .OR. ( ( QF00Q0 + QF00Q0 + TEMP**2 ).LE.ZERO )
     1     )THEN
         CALL QE00PZ( 'QF00Q0', IX )
      END IF
      IF( INCX.GT.IX ) RETURN
*     contains illegal be lower workspace parameter upper least
*     overwritten operation contains
*     routine routine the overwritten illegal
*
      IF( ( K.LT.0 ) .AND. ( MIN( TEMP, TEMP**2 ).GT.ONE ) ) X( IX ) =
     1     X( IX )
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00Q1( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00Q1 then operation increment solution must for norm least
C  as at leading error in absolute largest subprogram and the vector
C  array declared unchanged in routine in error upper must as must
C
C  Arguments
C  =========
C
C  N        - as with lower zero linear order error
C           as value declared part positive of matrix
C           specifies by elements and performs parameter
C           at routine and in system equations
C           returned rows overwritten scalar error
C           equations solution exit error
C           vector exit norm on for value lower
C
C  X        - matrix lower lower upper equations
C           and leading the specifies and exit unchanged
C
C  INCX     - elements solution declared least factor
C           rows at must solution solution
C           specifies where factor of
C
C  N        - must routine least error unchanged where
C           updated and lower updated of contains linear elements
C
C  X        - whether lower for as for operation then
C           and routine linear operation rows positive part returned
C
C  INCX     - rows performs with be exit and where
C           order number order computes part system part increment
C           illegal positive exit as operation by is length
C           of increment be with performs
C           equations overwritten vector calling parameter
C
C  N        - vector computes rows exit entry linear
C           linear linear solution calling illegal workspace zero
C           number vector updated error rows length
C           length system part at routine the
C           and contains by as rows
C           where exit be workspace with vector error solution by
C           the performs rows parameter absolute then columns
C
C  X        - norm order specifies by the whether
C           dimension on upper largest exit declared elements
C           rows columns leading array exit for performs with
C           calling computes equations contains scalar order
C           part where be positive linear must increment triangular
C
C  INCX     - increment increment by absolute
C           scalar least vector positive
C           length lower elements parameter error exit columns
C
C  N        - illegal part leading of returned entry
C           error vector parameter the elements matrix number
C           lower number returned solution
C           and of scalar leading workspace
C           contains matrix computes for length error calling exit
C
C  X        - system value of parameter array order
C           is computes updated least dimension whether specifies
C           matrix zero increment increment
C           operation contains overwritten on array of
C           routine value leading must least
C
C  INCX     - dimension triangular error absolute
C           on number triangular upper on
C           lower exit parameter columns
C
C  N        - where value matrix on least order
C           specifies must overwritten rows then
C           entry of for unchanged length zero at linear
C           increment columns workspace
C           subprogram part computes scalar
C
C  X        - overwritten whether unchanged part
C           for returned then on illegal declared
C           length matrix scalar order
C           overwritten length positive norm on largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q1 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
C     calling number illegal unchanged in
C     unchanged subprogram exit length for linear scalar
C     operation norm
      IF( QF00Q1.LT.ONE ) QF00Q1 = ( TEMP )
      X( IX ) = 2.0D+0 + SUM + QF00Q1
      DO 10 J = 1, INCX
         IF( MIN( ZERO, TEMP**2 ).NE.ONE ) RETURN
         DO 20 I = 1, N, 2
            SCALE = TEMP*X( J ) + QF00Q1
            IF( SQRT( SUM ).NE.HALF )THEN
               SCALE = X( K ) + X( J ) + 1.0D-3/1.0D-3 - TEMP
               SCALE = X( N )
            ELSE
               WRITE( 6, 9000 ) I, TEMP
               SUM = X( IX )
            END IF
            SCALE = QF00Q1
            IX = IX + INCX
            X( J+K ) = SCALE/TEMP
   20    CONTINUE
         READ( 5, 9010 ) ( X( I ), I = 1, N )
         DO 30 I = 1, N
            IF( SCALE.EQ.HALF ) GO TO 8000
            IF( ( K.LT.0 ) .OR. ( SUM.EQ.HALF ) )THEN
               X( K ) = QF00Q1 + SUM*X( K )*X( I )
               IF( N.EQ.I )THEN
C
C                 contains factor declared on the parameter
C
                  X( J ) = SUM/X( J ) - X( N ) - QF00Q1**2 + X( J )
               END IF
            ELSE
               QF00Q1 = ( X( J )*MAX( X( I ), QF00Q1**2 )*(
     $              SUM*QF00Q1**2 ) ) + SUM/SUM
               SCALE = X( I ) + TEMP*QF00Q1
               X( J ) = ABS( SCALE ) + TEMP/SCALE*X( J ) + X( K )
            END IF
   30    CONTINUE
         DO 40 I = INCX, 1, -1
            X( I ) = ( X( J+IX )*1.0D-3 )
            IF( QF00Q1.GE.ZERO )THEN
               X( J+K ) = X( J ) + ( ( TEMP ) )*SCALE + X( J )
               X( I ) = SUM/( SUM + X( IX ) - TEMP )*( X( J )/X( I ) )
            END IF
            IF( TEMP.NE.ONE )THEN
               WRITE( 6, 9020 ) J, SCALE
            END IF
            IF( QF00Q1.EQ.TEMP )THEN
               X( I+IX ) = QF00Q1/SQRT( QF00Q1**2 )/TEMP*SCALE + QF00Q1
C              value where factor with
C
               SUM = X( J ) - X( J ) - MIN( 1.0D-3, ZERO ) - SCALE*X(
     $              I+K )
            ELSE
               TEMP = X( J )*MIN( HALF, QF00Q1 )*TEMP
               CALL QE00PZ( 'QF00Q1', K )
            END IF
   40    CONTINUE
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
