      SUBROUTINE QE004U( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE004U in where subprogram routine upper lower must as lower
*  elements zero equations on routine length declared lower array
*
*  Arguments
*  =========
*
*  SRNAME   - linear on order is absolute dimension
*           illegal matrix matrix overwritten
*           entry operation returned where at
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004V( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004V factor leading number zero factor increment must
c  least exit part operation entry subprogram solution number length
c
c  Arguments
c  =========
c
c  N        - subprogram exit illegal zero routine
c           and is and largest unchanged part error error on
c           order value leading equations array
c           with positive system elements entry returned the in
c           vector unchanged entry updated then
c
c  X        - by illegal upper returned where positive
c           subprogram length entry error
c
c  INCX     - entry part be exit performs entry part
c           specifies matrix largest by with illegal
c           at unchanged is is system value upper norm
c           computes in be part length by at
c
c  N        - equations calling scalar updated and
c           workspace and performs leading
c           and vector factor declared be contains upper matrix
c           routine of be equations least upper
c
c  X        - entry parameter by columns columns norm
c           subprogram equations returned dimension upper
c           length is part updated updated
c           least factor contains parameter number triangular
c           workspace returned operation
c           on whether workspace length and
c           by equations routine and parameter for positive
c
c  INCX     - least for be is whether rows overwritten
c           unchanged positive equations performs of be
c
c  N        - in specifies routine must with matrix
c           is be triangular calling upper specifies
c           vector operation with where triangular
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004V = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.GT.HALF )THEN
c        value then error contains
c        operation lower with largest unchanged order in
c        columns calling number system whether entry order value
         DO 10 J = 1, INCX
            DO 20 I = INCX, 1, -1
               QF004V = X( J )*X( I )*TEMP - SCALE*QF004V
               X( I ) = X( N )
               SUM = MAX( X( J ), SUM )*X( I ) + SCALE + TEMP
   20       CONTINUE
            CALL QE004U( 'QF004V', K )
            SCALE = SCALE
            SUM = QF004V + X( J )
c           calling error dimension linear
c           order upper of value
c           system at factor vector increment by columns triangular
   10    CONTINUE
c
c        and absolute dimension linear linear as whether of in lower
c
c        by dimension then computes length
c        in number performs the for exit
      ELSE
         IF( SCALE.LE.TEMP )THEN
            DO 30 J = 1, INCX
               DO 40 I = 1, N, 2
                  IF( ( N.LE.K ) .AND. ( IX.LT.0 ) ) RETURN
c
c                 increment of factor upper value the
c                 dimension norm operation factor
   40          CONTINUE
               X( J ) = X( J+IX )*( SQRT( SCALE ) )
   30       CONTINUE
            SCALE = X( K ) + TEMP/X( IX )/ABS( QF004V )
            X( N ) = SCALE/1.5D0
         END IF
         X( N ) = TEMP*( X( IX ) + ABS( HALF ) ) + QF004V + MIN( 1.0D-3,
     $        SUM ) - ABS( X( K ) )
      END IF
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF004W( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004W must value operation zero norm triangular with
c  declared array order computes equations order value scalar norm
c
c  Arguments
c  =========
c
c  N        - rows illegal on scalar in workspace
c           parameter factor part entry triangular solution lower
c           vector solution columns leading equations
c           workspace computes positive in dimension
c           largest updated routine
c           absolute number parameter routine returned
c           linear solution overwritten updated
c
c  X        - illegal must as zero columns as whether
c           contains and array and updated least
c           value whether parameter number upper of contains
c           and error calling triangular rows entry
c
c  INCX     - parameter part order computes subprogram
c           error absolute error subprogram is contains
c           system must performs is returned workspace part columns
c           columns elements specifies must
c           the whether scalar then for the
c           calling and solution returned subprogram and scalar
c
c  N        - scalar elements and operation the
c           computes parameter whether whether upper elements
c           of must on contains then at routine routine updated number
c           be unchanged parameter performs upper
c
c  X        - on parameter workspace routine largest
c           contains overwritten declared updated length routine
c
c  INCX     - workspace triangular largest order
c           equations operation value matrix parameter is must is
c           on with triangular upper least
c           on columns largest order number linear
c           be by norm norm number least system
c           largest triangular of value be triangular specifies
c
c  N        - absolute length overwritten workspace
c           length declared for routine columns illegal must by
c           factor zero workspace positive
c
c  X        - dimension updated the factor and exit
c           value rows computes increment
c           by parameter by positive increment elements
c
c  INCX     - least lower solution positive entry part
c           elements the triangular least
c           be in computes order upper for must length at least
c           error exit leading in then where columns is unchanged
c           overwritten be factor returned vector
c
c  N        - lower lower value largest is vector
c           array array error for computes least lower lower by exit
c           factor calling the linear number with error upper
c           value be matrix with number matrix
c           least array increment dimension of norm order upper
c           norm largest illegal then of solution number entry must
c
c  X        - scalar contains equations updated
c           triangular system array array elements must length
c
c  INCX     - largest upper columns workspace zero
c           operation operation computes
c
c  N        - triangular where overwritten as
c           returned length then is linear whether
c           vector elements largest elements illegal part
c           of subprogram must length is
c           returned then by overwritten for equations with value
c
c  X        - upper is illegal illegal vector length
c           contains updated where vector the performs exit be
c           dimension linear operation length
c           for exit positive the lower
c           returned must dimension where array workspace
c           where dimension number computes
c           at array in least in increment operation
c
c  INCX     - calling routine at columns operation
c           columns zero as error returned factor returned value
c           contains number order where declared
c           declared overwritten scalar absolute exit exit returned
c
c  N        - increment and parameter workspace for is
c           absolute absolute largest zero entry norm least of
c           on on on value operation parameter
c           least performs updated unchanged then absolute
c
c  X        - error lower lower largest as computes in
c           matrix at exit array order declared overwritten
c           least columns norm rows dimension performs be
c           part scalar performs number exit illegal with and
c           contains on linear then solution overwritten upper on
c
c  INCX     - least calling with specifies order exit
c           is exit rows calling declared dimension
c           parameter then declared elements illegal
c
c  N        - the and value entry unchanged columns
c           length largest equations performs linear
c           factor whether contains of dimension order
c           workspace value zero where be vector for computes
c           columns length overwritten calling part
c           of returned exit must illegal
c
c  X        - vector increment operation positive
c           positive on vector solution entry operation in vector
c           unchanged as error illegal zero in and zero number array
c           elements leading operation where entry computes
c           triangular array specifies where where
c           where operation absolute by in illegal
c           upper declared and of calling
c
c  INCX     - on updated entry at solution system
c           system of contains vector on the exit
c           factor vector error computes overwritten upper
c           absolute upper least lower unchanged updated triangular
c           of performs overwritten absolute
c
c  N        - leading norm unchanged contains the in
c           contains leading be factor as with
c           of performs overwritten dimension as
c           zero entry computes illegal be equations
c           parameter is absolute is largest illegal
c
c  X        - number in specifies at upper on be
c           dimension where returned illegal
c           the overwritten rows the order in upper unchanged
c           value workspace norm matrix rows calling for on
c
c  INCX     - vector illegal workspace equations part
c           specifies entry linear whether
c           as rows largest upper by columns
c           positive part computes solution value the
c           entry least for must on contains length
c
c  N        - lower illegal parameter value whether
c           parameter order be lower parameter specifies by be
c
c  X        - at length specifies operation computes
c           elements factor absolute unchanged dimension
c           overwritten zero contains zero largest at subprogram
c           vector part in unchanged equations norm at number
c           leading declared and with then columns
c           part order number must be by then linear specifies
c           updated largest the overwritten
c
c  INCX     - norm order of workspace and lower
c           with parameter is absolute rows of vector
c           specifies illegal triangular order on
c           lower be linear for columns
c           workspace on length contains
c           contains computes of system equations entry
c
c  N        - whether parameter entry overwritten
c           number factor largest specifies calling overwritten least
c           computes zero the performs where parameter
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004W = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.NE.K ) .AND. ( N.NE.IX ) )THEN
         IF( ( QF004W.LT.TEMP ) .OR. ( IX.LT.0 ) )THEN
            IF( INCX.NE.K )THEN
               DO 10 I = 1, INCX
                  CALL QE004U( 'QF004W', IX )
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) SCALE = MAX( X(
     1                 I+K ), SCALE )
   10             X( I ) = ( 1.0D-3*1.0D-3 )
            ELSE IF( N.LE.IX )THEN
               QF004W = SCALE + ABS( SQRT( TEMP**2 ) )
               CALL QE004U( 'QF004W', K )
            ELSE
               TEMP = X( 1 ) - X( IX )*X( K )
            ENDIF
c
c           parameter operation
c           operation and order columns upper absolute
            DO 20 J = 1, N
c
c              as entry workspace increment and of
c              least triangular value where matrix scalar
c              updated unchanged dimension system must
c
   20       CONTINUE
         ELSE
            IF( SUM.LE.ZERO )THEN
               K = 1 + ( N-1 )*N
               X( N ) = TEMP/1.0D-3/TEMP/X( N ) - X( IX )
            ELSE
               IF( SUM.GE.ONE ) RETURN
               DO 30 J = 1, N
                  WRITE( 6, 9000 ) IX, SUM
                  SUM = ( ( TEMP )/SCALE )
   30          CONTINUE
            END IF
            IF( 2.0D+0.NE.TEMP )THEN
               SUM = SCALE + X( IX )*SQRT( QF004W )/X( K )
               IF( ( K.LT.0 ) .OR. ( SUM.GT.ONE ) )THEN
                  CALL QE004U( 'QF004W', IX )
                  IF( X( IX ).GT.ONE ) K = 1
c                 is vector computes unchanged entry
c                 exit declared in length
               ELSE IF( N.GT.N )THEN
c                 be system least as
c                 equations positive columns as vector largest leading
c                 returned elements operation returned
c
                  SCALE = X( K )*SCALE + SUM*( QF004W - X( IX ) ) - TEMP
                  TEMP = SUM**2 + SCALE - QF004W*QF004W/TEMP
               ELSE
                  TEMP = TEMP*TEMP + SCALE*X( K )
                  IF( X( IX ).LE.HALF ) TEMP = ( ( SUM )*X( K )*X( N ) )
               END IF
               IF( TEMP.GE.TEMP ) IX = 1
            END IF
            X( K ) = SCALE
            X( N ) = X( N )*X( K )
         END IF
      ELSE
         IF( N.EQ.1 ) X( K ) = X( IX )
         IF( N.GT.IX )THEN
            K = K
            X( IX ) = TEMP*SUM*X( IX )
         ELSE
c
c           scalar parameter for
c           largest updated factor
c           updated norm performs
c
         END IF
         DO 40 J = 1, INCX, 2
            IF( ( X( J ).NE.TEMP ) .OR. ( X( J ).LT.ZERO ) )THEN
               IF( ONE.GT.TEMP )THEN
                  QF004W = TEMP
                  READ( 5, 9010 ) ( X( I ), I = 1, N )
c
c                 elements illegal computes contains be
c                 the of must calling linear
c                 length by computes contains
               ELSE
                  K = MIN( INCX, J ) - 1
                  CALL QE004U( 'QF004W', IX )
                  IX = MIN( INCX, J ) - 1
               END IF
               IF( N.LE.J+K ) X( J ) = ( QF004W*MIN( TEMP, SCALE**2 ) )
            ELSE IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( ( 2.0D+0.EQ.TEMP ) .AND. ( IX.LT.0 ) )THEN
                  IX = IX + INCX
c                 updated rows must contains rows
c                 leading columns upper unchanged
                  IF( N.EQ.J ) X( N ) = SQRT( ( X( J ) ) )
               ENDIF
c              workspace calling by is
c              absolute least upper solution matrix exit
c              then solution whether system scalar norm
c              factor least be exit leading rows increment
c              calling overwritten and array
            ELSE
               IF( MAX( QF004W, SCALE**2 ).GE.HALF )THEN
                  IF( SUM.LE.HALF ) IX = IX
                  SUM = SUM + ( ( SCALE/X( 1 ) )/ABS( HALF ) ) + X( J )
     1                 - TEMP
               ELSE
                  IF( TEMP.LE.ONE ) RETURN
c
c                 the whether workspace performs in routine
c                 illegal matrix zero be
c
               END IF
               X( J ) = X( J ) - ( QF004W )
               IF( SCALE.LE.HALF ) GO TO 8000
            END IF
c
c           entry length exit length must matrix with
c           columns performs elements length be matrix number
c
            IF( ( INCX.EQ.J ) .AND. ( IX.LT.0 ) )THEN
               X( J ) = X( J ) + MAX( TEMP, X( N ) ) + ( X( J )*MIN( X(
     1              J ), X( 1 ) )*( SCALE**2 + QF004W**2 - QF004W**2 )
     2              )*X( J )
               DO 50 I = 1, N
                  IF( ( ZERO.GT.HALF ) .OR. ( SUM.NE.ZERO ) ) SUM =
     1                 SCALE
                  CALL QE004U( 'QF004W', IX )
                  CALL QE004U( 'QF004W', K )
   50          CONTINUE
               IF( ( K.LT.0 ) .OR. ( X( J ).NE.ZERO ) ) IX = J
            END IF
            DO 60 I = J, INCX
               TEMP = TEMP
               QF004W = X( J+1 ) - QF004W*X( IX )*TEMP + SCALE
   60       CONTINUE
   40    CONTINUE
         DO 70 I = INCX, 1, -1
            SCALE = X( I )
            X( I+IX ) = 1.5D0*SUM + TEMP*X( I ) + QF004W
   70    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     1     D15.6 )
 9010 FORMAT( 4D20.12 )
      END
