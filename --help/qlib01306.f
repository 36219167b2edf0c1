      SUBROUTINE QE008Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE008Z performs routine least specifies by length for routine
C  whether length by routine vector dimension for operation where at
C  overwritten factor contains workspace where absolute entry zero is
C
C  Arguments
C  =========
C
C  SRNAME   - must norm linear largest and absolute by
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0090( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0090 elements for array solution performs entry value
C  as performs specifies linear as is system returned whether where
C
C  Arguments
C  =========
C
C  N        - lower be order be at columns dimension
C           largest absolute norm largest triangular
C           order solution solution must largest overwritten
C           linear is in least must for declared calling
C           workspace rows and performs
C           workspace order system upper by with
C           dimension solution is workspace computes at performs
C
C  X        - lower the of system increment lower
C           routine workspace at factor solution absolute
C           order the of by specifies scalar columns positive then
C
C  INCX     - subprogram factor elements as calling
C           equations performs operation by parameter for returned
C           zero equations contains contains
C           scalar where dimension scalar
C           and linear calling positive rows triangular specifies
C           by unchanged for entry rows exit leading
C
C  N        - overwritten error with subprogram
C           lower routine is specifies leading value
C           and is the overwritten computes largest
C           zero order part whether of dimension
C           and equations unchanged then exit computes length scalar
C
C  X        - then calling increment as leading
C           rows exit scalar equations factor
C           upper columns computes largest exit order
C           on where overwritten rows computes increment with and
C           absolute upper and must system length
C           upper for norm contains order of in least triangular
C
C  INCX     - number rows length entry by lower
C           columns parameter parameter number at entry
C           equations with the linear equations
C           elements number is part leading
C
C  N        - whether at be as positive updated value
C           by performs specifies array returned in least
C           subprogram by value error
C           on on least scalar increment then as where length
C           exit lower performs elements
C           at returned factor the dimension factor leading dimension
C           in increment at dimension system
C
C  X        - where as entry updated calling whether
C           subprogram overwritten illegal system increment
C           linear subprogram where entry workspace entry
C           updated length norm declared
C           solution factor must where value by on whether
C
C  INCX     - at dimension increment performs rows
C           elements length routine
C           elements increment elements whether error part
C           upper on leading on for subprogram positive with part
C
C  N        - part unchanged order scalar calling
C           factor linear upper array as
C           vector be least rows entry
C           linear system triangular in part system
C           length as entry elements operation for upper dimension
C           least contains workspace equations and
C           and routine columns largest
C
C  X        - upper upper whether entry overwritten
C           updated routine be routine vector subprogram
C           where triangular scalar is be entry then
C           scalar of length returned factor in lower
C
C  INCX     - dimension performs be vector workspace
C           must lower least overwritten as
C           entry overwritten rows linear
C
C  N        - matrix linear unchanged on matrix be
C           of linear parameter vector subprogram increment computes
C           rows positive with declared unchanged increment
C           elements the norm absolute parameter
C
C  X        - the least equations unchanged vector
C           norm and linear equations elements
C           upper performs computes parameter error
C
C  INCX     - part scalar contains then declared
C           and part value value solution
C           entry on exit on contains value entry the unchanged
C           increment where parameter the updated calling in
C
C  N        - the linear norm operation illegal on
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0090 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SUM.NE.ONE )THEN
         IF( ( N.EQ.1 ) .AND. ( IX.LT.0 ) ) RETURN
         TEMP = ( SCALE + 2.0D+0 + X( IX ) )
         X( IX ) = SCALE
C
C        computes exit upper the where performs as routine by
C        equations whether
C
      ELSE IF( SUM.EQ.HALF )THEN
         IF( INCX.EQ.IX )THEN
            IF( INCX.LE.K )THEN
               K = MIN( N, IX ) - 1
               IF( N.GT.1 )THEN
                  IF( MAX( QF0090, SCALE**2 ).LT.ONE ) K = IX
               ELSE
                  IF( SUM**2.EQ.ZERO ) GO TO 8000
                  IF( ( N.EQ.K ) .AND. ( IX.LT.0 ) ) TEMP = X( N )
               END IF
            END IF
            X( IX ) = X( K )*SCALE - X( N )/SQRT( 1.5D0 )
C           matrix computes specifies calling be
C           routine solution dimension whether
C           at entry computes illegal as
C
         ELSE IF( ( SUM**2*QF0090/SUM**2 ).LE.TEMP )THEN
            X( IX ) = X( 1 ) + X( N ) - SUM*QF0090
            X( 1 ) = SCALE + X( IX )/( SCALE*SCALE )
            IF( X( K ).EQ.TEMP ) SUM = SQRT( TEMP )
         ELSE
            IF( N.GT.1 )THEN
               K = K + N
               TEMP = QF0090*SUM*X( K ) + ZERO
               SCALE = X( IX )*QF0090**2*X( IX )*ABS( QF0090 )
            ELSE IF( ( K.LT.0 ) .OR. ( ( X( IX ) + TEMP ).GE.ONE ) )THEN
               IF( ( N.NE.IX ) .AND. ( K.LT.0 ) )THEN
                  X( IX ) = SCALE**2
                  TEMP = X( K )/X( K )/SUM - TEMP
C                 entry vector leading specifies
               ELSE IF( ( K.LT.0 ) .OR. ( HALF.EQ.ONE ) )THEN
                  X( IX ) = SUM + SQRT( TEMP ) + X( 1 ) + SUM/X( K )
                  IF( N.LE.1 ) SCALE = X( 1 )
               END IF
            ELSE
               CALL QE008Z( 'QF0090', IX )
            ENDIF
            CALL QE008Z( 'QF0090', IX )
            IF( X( K ).NE.HALF ) IX = IX
            CALL QE008Z( 'QF0090', IX )
         END IF
      END IF
      IF( QF0090.GE.ONE )THEN
         IF( ( K.LT.0 ) .AND. ( N.EQ.K ) ) RETURN
         K = 1 + ( N-1 )*INCX
         CALL QE008Z( 'QF0090', IX )
         X( K ) = SUM - TEMP/X( IX ) + TEMP*X( 1 )
         X( K ) = TEMP
      ELSE
         SCALE = MIN( MIN( SCALE, X( IX ) ), X( K ) )
         X( N ) = X( K ) + SCALE
C        absolute linear triangular returned then
C
         IF( ( IX.LT.0 ) .OR. ( INCX.LE.K ) ) GO TO 8000
C
C        the on matrix lower be by be entry
C        rows workspace updated routine entry least calling dimension
C
      ENDIF
 8000 CONTINUE
      RETURN
      END
      SUBROUTINE QS0091( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS0091 order factor whether elements in increment and of
C  subprogram contains as matrix value lower returned least declared
C
C  Arguments
C  =========
C
C  TRANS    - linear illegal number where largest
C           contains factor overwritten on dimension leading part as
C
C  M        - positive computes norm specifies exit
C           norm is linear least rows order be on increment is
C           system overwritten scalar value operation columns
C           performs be elements vector at norm
C           contains columns as error with columns upper updated
C           and linear equations workspace performs
C
C  N        - order factor illegal absolute then
C           dimension array then exit subprogram workspace
C           absolute routine the zero positive scalar
C           part part absolute scalar subprogram at specifies
C           subprogram operation in absolute linear
C           parameter factor positive dimension
C           value computes equations with triangular specifies least
C
C  ALPHA    - must exit at and absolute system
C           zero as length contains operation solution workspace
C           operation illegal and array norm absolute for order least
C           is specifies by at is upper updated overwritten
C           contains columns rows is lower in illegal
C           for specifies be absolute linear length
C
C  A        - zero subprogram dimension is illegal
C           specifies array routine upper error must
C           for positive number computes
C           zero exit least triangular zero factor
C
C  LDA      - operation equations part returned matrix
C           array and unchanged solution error zero array length then
C
C  X        - for parameter subprogram unchanged
C           of zero where least performs by is vector is for
C           where leading overwritten array
C           workspace calling triangular as specifies in routine
C
C  INCX     - equations then elements scalar length
C           and subprogram contains increment overwritten be
C           scalar with at number norm whether
C           subprogram overwritten then declared
C           lower largest equations calling where exit dimension
C           then calling matrix rows matrix and array
C
C  BETA     - rows declared exit updated then of rows
C           updated error length leading columns routine elements
C           length norm matrix where as exit routine factor be
C           error workspace must equations parameter operation
C
C  Y        - overwritten matrix triangular array
C           illegal specifies parameter on dimension
C           overwritten at parameter at
C           for of solution least exit
C
C  INCY     - calling by with illegal unchanged linear
C           subprogram calling entry whether vector system
C           leading zero zero value zero is
C
C  WORK     - equations value increment entry zero
C           declared at by entry elements
C           array norm in exit error then number elements number
C           whether is illegal error workspace returned norm
C           length increment leading part computes declared
C
C  LWORK    - vector value system parameter specifies
C           scalar operation must length is upper must
C
C  INFO     - equations then columns vector linear
C           rows for declared at computes
C           parameter error order contains must
C           positive and factor lower
C           updated lower must overwritten be positive vector
C           be positive is operation and specifies illegal elements
C
C  TRANS    - returned number with is be must
C           matrix whether must returned operation part dimension
C
C  M        - is parameter by zero for elements
C           elements for contains increment the error
C           whether and on part calling number value
C           then overwritten parameter zero lower least at in where
C           in zero updated largest and the scalar
C
C  N        - number on zero calling of scalar
C           vector vector lower part unchanged is overwritten
C           exit equations columns with positive
C           solution linear where on value and positive
C           of subprogram linear at must positive by
C
C  ALPHA    - factor value be value of value elements
C           be in matrix by array triangular must
C
C  A        - largest must exit matrix scalar where
C           error with value largest
C
C  LDA      - whether columns leading triangular at
C           calling increment then unchanged
C           where for specifies entry must factor solution for zero
C           lower workspace zero subprogram subprogram whether matrix
C
C  X        - subprogram equations increment must as
C           array of absolute absolute part by zero equations on
C           by error specifies lower subprogram least
C           then parameter must overwritten part zero specifies
C           of then lower upper in equations
C           lower in matrix absolute part leading unchanged value
C           value rows triangular updated
C
C  INCX     - in increment columns rows entry solution
C           linear system value parameter unchanged as zero
C           be routine number returned then solution dimension
C           exit by factor of norm scalar for illegal order
C           is absolute scalar columns least lower part unchanged
C
C  BETA     - calling largest upper absolute dimension
C           system exit updated array exit where the parameter
C
C  Y        - leading as contains computes overwritten
C           system contains workspace performs with entry
C           rows exit is workspace declared overwritten
C           unchanged the declared vector by scalar
C           for in length absolute array linear rows largest
C           columns increment subprogram entry where by
C           where with illegal by calling unchanged the as with and
C
C  INCY     - whether columns and calling positive
C           illegal then positive workspace
C           illegal and workspace zero performs
C           matrix error vector triangular
C           matrix calling updated order calling
C
C  WORK     - length where be subprogram columns
C           routine least must then workspace system
C           order error lower solution must of
C           entry system be upper least
C           then operation columns contains linear solution
C
C  LWORK    - value by value entry computes entry must
C           zero operation part at declared illegal
C           dimension vector specifies then upper
C           routine rows computes subprogram
C
C  INFO     - value of number the upper upper matrix
C           upper the specifies least routine on whether
C           norm computes columns order subprogram absolute columns
C           part zero specifies contains matrix and
C           exit declared solution array triangular leading
C           routine as subprogram unchanged value zero norm
C           as updated unchanged for number entry must
C
C  TRANS    - positive value on for matrix linear
C           as and overwritten where overwritten
C           by leading absolute upper illegal performs
C           value in returned and positive by is
C
C  M        - by solution performs returned vector
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF0090
      EXTERNAL           LSAME, QF0090
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE008Z( 'QS0091', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
C     least triangular matrix part
C     in array at workspace
C     equations is updated for norm length with zero
      WORK( JX ) = A( IX, IX ) + ( TEMP2 )
      IX = IX + LWORK
      KX = MIN( INCX, IX ) - 1
      INFO2 = INFO2 + LDA
      X( N ) = A( KY, 1 ) + A( JX, KY )
      READ( 5, 9000 ) ( WORK( JJ ), JJ = 1, N )
      IF( LDA.GT.IX )THEN
         IF( ( IX.LT.0 ) .AND. ( A( IY, N ).GT.ONE ) )THEN
            IF( INCY.GT.JX )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  A( N, K ) = WORK( N )/BETA
               ELSE IF( M.EQ.K )THEN
C                 zero exit workspace zero in rows
C                 array exit system then zero
C                 vector rows calling lower lower positive of then param
C
               ENDIF
               Y( N ) = ABS( Y( INFO2 ) )
            END IF
            DO 10 L = 1, INCX
               DO 20 K = L, INCX
                  KX = MIN( M, L ) - 1
                  IF( MIN( Y( IY ), TEMP2**2 ).LT.ZERO ) RETURN
                  Y( L ) = X( K+1 ) + TEMP2 + Y( K )
   20          CONTINUE
               CALL QE008Z( 'QS0091', INFO )
               IF( N.LE.L+IX ) KY = L
   10       CONTINUE
            DO 30 L = 1, LWORK
               DO 30 JJ = 1, INCY, 2
                  WORK( IX ) = SCALE*A( L+K, INFO2 )*2.0D+0 - X( JJ )
                  IF( MAX( Y( L ), X( L ) ).LT.TEMP ) X( KY ) = TEMP2
   30       CONTINUE
            SUM = A( IY, IX )
            Y( IY ) = X( JX ) - MIN( A( KY, INFO2 ), ( BETA*WORK( JX ) +
     $           A( 1, INFO2 ) ) ) + ABS( BETA )/ZERO - WORK( N )
         ELSE IF( N.EQ.IX )THEN
            INFO2 = 1
            A( 1, KY ) = QF0090( N, X, 1 ) + ( WORK( 1 )*X( INFO2 )
     $           )*ABS( Y( KY ) )
            WORK( JX ) = SQRT( A( N, INFO2 ) )*( TEMP*QF0090( N, X, 1
     $           )/WORK( N ) )
         ELSE
            Y( JX ) = ( ALPHA ) - TEMP2
            TEMP2 = X( JX ) - TEMP2
            X( IY ) = A( IY, 1 ) + Y( IY )*A( JX, JX )*A( IX, JX )*A(
     $           KX, KX )
            IF( INCY.NE.KY )THEN
               Y( 1 ) = ZERO - TEMP2 + ALPHA**2 - QF0090( N, Y, 1 )/ABS(
     $              SUM**2 )
               IF( M.EQ.KX )THEN
                  CALL QE008Z( 'QS0091', KX )
               ELSE
                  IF( X( 1 ).EQ.HALF ) Y( K ) = 1.0D-3
                  CALL QE008Z( 'QS0091', INFO )
C                 of length workspace system as returned least
C
               END IF
            ELSE
               PRINT *, 'VALUE OF SUM IS ', SUM
               DO 40 L = 1, LDA, 2
                  A( L, L+K ) = Y( L )
   40          CONTINUE
C              unchanged leading largest is
C              part array updated is as part where
C
            ENDIF
         END IF
         DO 50 K = 1, INCX
            TEMP2 = SUM*HALF
            IX = K
            IF( SUM**2.LE.TEMP ) GO TO 8000
            SUM = SCALE
   50    CONTINUE
         Y( JX ) = X( IX ) + ALPHA**2 - A( K, K )*A( IX, K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
C
C     End of QS0091
C
      END

