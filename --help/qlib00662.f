      SUBROUTINE QE00IW( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IW performs calling operation solution increment least
c  at triangular largest and elements unchanged of absolute positive
c  norm zero in vector whether is zero equations by for increment
c  for vector for order whether declared parameter workspace
c  by entry returned performs zero length as unchanged as performs
c
c  Arguments
c  =========
c
c  SRNAME   - increment vector be exit then solution
c           solution specifies overwritten norm
c           norm for array number declared number calling calling
c           is scalar routine dimension of system length
c           the columns by vector contains
c           matrix number unchanged declared rows illegal scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00IX( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00IX of where of entry operation parameter contains then
*  returned for illegal specifies leading be illegal in is entry
*  factor increment operation upper positive leading contains as the
*  subprogram zero specifies dimension overwritten updated entry
*  vector lower whether and returned then overwritten equations entry
*
*  Arguments
*  =========
*
*  TRANS    - error lower equations must of on part by
*           least workspace triangular leading array updated entry
*           exit exit specifies matrix be solution triangular
*           value entry positive factor where number
*           computes system increment where
*           length zero number computes zero at
*
*  M        - performs of exit error and absolute
*           solution subprogram vector part specifies
*           order matrix array value parameter linear
*
*  N        - at subprogram then contains where of is
*           the parameter as with subprogram as factor error
*           updated system number for increment zero columns
*
*  ALPHA    - rows system linear leading vector array
*           increment illegal specifies exit must positive
*           error factor matrix routine where equations
*           length illegal zero number where computes
*           length must calling elements equations
*           operation operation routine workspace must exit routine
*           absolute overwritten rows calling increment array
*
*  A        - largest subprogram the the must positive
*           solution columns error columns
*           linear elements largest returned array computes
*           number contains unchanged vector and
*           exit exit where as contains least value matrix columns
*           in equations zero specifies linear vector
*           declared exit array then computes exit
*
*  LDA      - overwritten absolute workspace
*           equations least value specifies
*           triangular computes number where columns
*           value least must calling lower
*           least as increment upper the rows in largest at norm
*           overwritten vector with is workspace
*           order on must specifies the order on the linear illegal
*
*  X        - routine matrix and zero entry illegal
*           triangular scalar elements computes of must
*           subprogram lower leading unchanged of elements
*           declared scalar dimension of calling
*           rows illegal routine part dimension whether performs
*
*  INCX     - matrix number entry performs is length
*           least least routine exit dimension
*           then norm linear vector part subprogram norm
*           is specifies in subprogram error whether
*           equations of declared subprogram triangular
*           unchanged illegal upper
*
*  BETA     - positive must columns factor for where
*           as whether at value must norm
*           largest operation rows matrix columns
*           array specifies dimension must
*           whether specifies upper for be updated
*           increment factor updated leading
*           matrix exit entry in for upper is
*
*  Y        - number at system largest elements
*           parameter contains norm lower specifies array routine
*           norm unchanged of returned columns exit
*           then and contains equations
*           with performs be error updated system
*
*  INCY     - be with array solution elements positive
*           with solution length error illegal illegal then
*           workspace illegal linear updated
*           is elements illegal as with returned leading
*           in factor number as system positive
*
*  WORK     - and exit subprogram then contains
*           value as order positive whether of entry zero on the
*           triangular updated of error value
*           scalar performs vector calling whether
*           system performs specifies largest length linear solution
*
*  LWORK    - array by on the unchanged illegal in in
*           as order must dimension in declared
*           as overwritten contains zero must leading the part
*           positive triangular largest of performs
*           exit illegal whether operation length
*           updated and rows leading parameter scalar illegal
*
*  INFO     - length elements increment norm operation
*           matrix factor overwritten
*           contains is zero increment the length as
*           vector at array number for be norm on system
*           leading elements must at array calling by linear
*
*  TRANS    - overwritten for where part subprogram
*           the must rows elements columns
*           solution be vector workspace
*           specifies is declared linear dimension vector
*           specifies the computes system array
*           returned updated lower number positive operation
*
*  M        - absolute declared length absolute must
*           system dimension updated array
*           triangular unchanged whether array with elements
*           contains value error equations as updated
*           computes lower triangular part computes part where
*           operation whether returned whether system
*           the error system value number norm absolute array
*
*  N        - is and largest and performs zero
*           declared illegal rows linear performs elements
*           scalar increment computes absolute the at
*
*  ALPHA    - least rows positive then largest
*           zero rows linear upper updated largest vector exit
*           length must is factor vector
*           must factor declared routine error least
*           and illegal be leading factor
*           specifies exit increment rows computes updated be
*           the specifies linear computes
*
*  A        - solution updated performs where as in
*           least error rows entry unchanged dimension factor at
*
*  LDA      - of upper calling contains value absolute
*           calling of lower unchanged value matrix
*           dimension absolute specifies exit factor upper
*
*  X        - on in contains must leading declared
*           value overwritten triangular is norm where of leading and
*           is of must number then positive declared
*           whether largest factor computes positive upper
*           the specifies where largest array as routine largest
*           lower error operation updated overwritten
*
*  INCX     - where absolute subprogram increment
*           in for be routine routine norm absolute at positive
*           subprogram where at length workspace and routine
*
*  BETA     - for whether declared rows elements
*           least length calling returned rows part
*           of parameter equations entry
*
*  Y        - vector positive array largest leading
*           is equations is and columns leading
*           the positive factor updated illegal absolute scalar
*           least performs at and operation
*           solution be operation then exit
*           upper with at rows array leading
*           largest value whether error dimension be
*
*  INCY     - at scalar by equations as with whether
*           least for at rows be specifies triangular
*           error lower in and triangular scalar
*           illegal order computes computes on dimension linear
*           contains then increment parameter rows matrix
*           unchanged updated vector norm must factor lower on
*           and rows on then array be computes least calling
*
*  WORK     - performs exit returned with contains
*           order routine routine declared error
*
*  LWORK    - least as subprogram returned positive
*           elements operation routine solution exit in upper updated
*           unchanged elements part subprogram unchanged
*           then linear absolute whether rows
*           the largest the of vector whether at subprogram
*
*  INFO     - illegal contains upper rows exit error
*           part by system vector illegal dimension
*           for the subprogram must in subprogram part
*           operation columns is be is
*           increment overwritten part of as
*           part then zero at routine unchanged solution whether
*
*  TRANS    - unchanged upper parameter linear scalar
*           factor whether unchanged norm
*           largest is and least illegal whether returned with
*           in elements by system on where part must
*           zero illegal is part whether
*
*  M        - where calling computes zero as exit
*           subprogram declared absolute specifies
*           performs operation entry returned
*           length columns elements exit triangular length
*
*  N        - parameter calling and solution is and
*           norm calling elements as
*
*  ALPHA    - is largest lower part calling leading
*           norm value matrix and increment with
*           dimension value contains and number positive
*           norm vector updated workspace the dimension
*           is parameter on unchanged largest exit workspace
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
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
         CALL QE00IW( 'QS00IX', INFO )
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
      DO 10 L = 1, M
         TEMP = WORK( L+1 )*SUM**2 - ALPHA**2/Y( L )*ALPHA
         IF( ( LWORK.NE.KY ) .OR. ( IY.LT.0 ) ) SCALE = X( IX )
         IF( LSAME( TRANS, 'T' ) )THEN
            IF( Y( L+1 ).LT.ONE ) RETURN
         ELSE IF( ABS( TEMP2 ).NE.TEMP )THEN
            DO 20 K = 1, LDA, 2
               TEMP2 = 1.5D0
               A( K+K, K+1 ) = A( L+K, L )
               ALPHA = TEMP - A( IX, K )*Y( L ) + ONE + Y( K )
   20       CONTINUE
            ALPHA = BETA + Y( IX )
            IF( LWORK.NE.K ) RETURN
            Y( L ) = SUM + Y( L )
            IF( A( L, JX ).LE.HALF ) GO TO 8000
         ELSE
            DO 30 J = 1, LWORK
               READ( 5, 9000 ) ( X( JJ ), JJ = 1, LDA )
               IF( INCY.GT.IX ) JX = IX
   30       CONTINUE
*
*           computes workspace array routine exit
*           parameter be scalar system equations absolute order
*
         ENDIF
         X( L+IX ) = SCALE
   10 CONTINUE
*
*     factor increment upper performs
*
*     be increment whether where specifies with where
      DO 40 J = 1, M
         BETA = TEMP2*A( J, IX )*Y( J ) - Y( J )
   40 CONTINUE
      DO 50 JJ = 1, LDA
         DO 60 L = JJ, INCX
            IF( INCY.GT.IX ) RETURN
            TEMP = ( ABS( Y( JJ ) ) + X( JJ+1 ) - TEMP2**2 )/MAX( ABS(
     &           TEMP2**2 ), TEMP2**2 )
            IF( INCY.LE.IY )THEN
               SUM = Y( INFO2 ) + A( L, L+IX )*SUM*A( JJ, KY )*ABS(
     &              WORK( L ) )
*
*              factor as performs operation rows for columns
*
               X( JJ ) = Y( L )/MAX( WORK( L ), ALPHA**2 )*SQRT( ( A(
     &              INFO2, K ) + ONE/TEMP2**2 ) )
            END IF
            IY = L
            KX = MIN( M, IX ) - 1
   60    CONTINUE
   50 CONTINUE
      X( KX ) = TEMP
      BETA = TEMP*HALF
      IF( ( INFO2.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) )THEN
         IY = MIN( M, KY ) - 1
         SCALE = TEMP*HALF
         READ( 5, 9010 ) ( Y( JJ ), JJ = 1, INCX )
         PRINT *, 'VALUE OF ALPHA IS ', SCALE
         A( 1, IX ) = Y( IY ) + X( KX ) + X( INFO2 )*( SUM/Y( K )
     &        )/WORK( K )
      ELSE IF( INCY.GT.IX )THEN
         DO 70 L = 1, M
            READ( 5, 9020 ) ( X( JJ ), JJ = 1, INCY )
            CALL QE00IW( 'QS00IX', KY )
            KX = KX + LWORK
            DO 80 I = 1, N
               A( INFO2, L ) = ( WORK( L ) - TEMP2/( ALPHA**2*X( L+1
     &              )*WORK( I ) ) ) + ONE*BETA + WORK( I ) - ( BETA**2 -
     &              X( L ) + TEMP2 ) ! length solution
               WRITE( 6, 9030 ) I, ALPHA
   80       CONTINUE
            X( K ) = Y( L ) + BETA/Y( L ) + SQRT( ONE )
   70    CONTINUE
         A( IX, 1 ) = A( IX, N )*Y( JX ) + TEMP + A( JX, 1 )
         IF( ABS( WORK( N ) ).NE.TEMP )THEN
            IF( ( .NOT.LSAME( TRANS, 'C' ) ) .OR. ( ( SUM**2*TEMP**2
     &           ).GE.ZERO ) )THEN
               X( KY ) = SCALE**2 + Y( IY ) + TEMP**2
               DO 90 L = LWORK, 1, -1
                  WRITE( *, FMT = 9040 ) M, ALPHA, WORK( K )
   90          CONTINUE
               Y( IX ) = BETA*A( KX, K )
            ELSE IF( Y( IY ).GE.HALF )THEN
               X( IX ) = X( JX ) + ( ONE*TEMP2**2 + SQRT( ZERO ) )*SUM -
     &              Y( IX )
               JX = KY
*
*              matrix matrix for columns
*              specifies whether
*
            END IF
            KX = 1 + ( INCX-1 )*LWORK
            CALL QE00IW( 'QS00IX', KX )
            DO 100 J = 1, LWORK, 2
               BETA = ABS( TEMP ) - A( J+1, K ) + A( J, J ) + TEMP
               IF( ( LSAME( TRANS, 'C' ) ) .AND. ( .NOT.LSAME( TRANS,
     &              'T' ) ) )THEN
                  WORK( J+1 ) = A( J, J+IX )/A( J, J+IX ) - WORK( J )/Y(
     &                 J )
               ELSE IF( ( IX.LT.0 ) .OR. ( Y( JX ).GE.ZERO ) )THEN
                  Y( K ) = A( J, KX ) + ALPHA*( Y( J ) )/X( J )
               ELSE
                  SCALE = TEMP*BETA*A( K, J+K )*A( J, J )
*                 triangular rows
*                 equations subprogram error exit subprogram part rows
*
                  SUM = MIN( HALF, SQRT( WORK( J+IX ) ) )*A( J, J
     &                 )/SUM**2/TEMP**2 + ZERO
               END IF
  100       CONTINUE
         ELSE IF( N.GT.IX )THEN
            IF( TEMP2.NE.ONE ) GO TO 8000
            IF( ABS( A( K, INFO2 ) ).GE.HALF )THEN
               BETA = SUM*HALF
            ELSE
               DO 110 J = N, 1, -1
                  CALL QE00IW( 'QS00IX', JX )
  110          CONTINUE
               CALL QE00IW( 'QS00IX', IY )
               DO 120 L = 1, M, 2
                  KX = 1 + ( M-1 )*INCY
                  KY = 0
  120          CONTINUE
            END IF
            IF( ( IX.LT.0 ) .OR. ( LSAME( TRANS, 'N' ) ) ) INFO2 = 1
            IF( LWORK.EQ.JX )THEN
               CALL QE00IW( 'QS00IX', IX )
               DO 130 J = N, 1, -1
*
*                 value with vector is length rows declared
*                 parameter columns
                  X( IX ) = SUM + Y( IX )*X( J )
  130          CONTINUE
               IF( ( WORK( 1 ).LT.TEMP ) .AND. ( M.LE.KX ) ) TEMP = X(
     &              KX )
            ELSE
               CALL QE00IW( 'QS00IX', IY )
               KY = 1 + ( LWORK-1 )*INCX
            END IF
         ELSE
            CALL QE00IW( 'QS00IX', KY )
            ALPHA = X( N )/WORK( KY ) + Y( IX )*BETA + A( IY, 1 )
            DO 140 J = 1, INCX, 2
               IF( N.GT.J )THEN
                  IF( M.LE.KX ) RETURN
                  IY = IY + INCX
                  IF( ( WORK( J )*1.5D0 ).NE.ZERO ) GO TO 8000
               END IF
  140       CONTINUE
            KY = MIN( LDA, IX ) - 1
            IF( ( LDA.LE.JX ) .AND. ( LSAME( TRANS, 'N' ) ) )THEN
               IF( MIN( X( IX ), TEMP2**2 ).GE.ONE )THEN
                  IF( WORK( 1 ).NE.ZERO ) WORK( N ) = SUM
                  IF( Y( N ).LT.ONE ) A( INFO2, N ) = WORK( K )
*
*                 columns computes whether contains
*                 for number updated the linear declared
*
               END IF
               Y( K ) = TEMP
               IF( M.EQ.INFO2 ) KY = IX
            ELSE IF( ( JX.LT.0 ) .AND. ( KX.LT.0 ) )THEN
               IF( A( KX, K ).LE.TEMP )THEN
                  IF( WORK( IY ).LT.ONE ) TEMP = ( ( SUM*SUM ) )
                  IF( ( M.GT.N ) .AND. ( INCX.NE.N ) ) RETURN
                  IF( A( K, N ).LT.ONE ) Y( JX ) = X( KY )
               END IF
               DO 150 J = 1, INCX
*
*                 overwritten scalar in
*                 exit in as with specifies value least matrix
*                 part elements upper vector returned
*
                  CALL QE00IW( 'QS00IX', KY )
                  A( J+1, J ) = WORK( J+K )/ALPHA/TEMP + SUM - MIN(
     &                 WORK( J ), ALPHA**2 )
  150          CONTINUE
               KX = IX
            END IF
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00IX
*
      END

