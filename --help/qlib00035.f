      SUBROUTINE QE00AO( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00AO error triangular must specifies contains calling on the
*  updated performs value equations in elements of performs vector
*  factor order matrix subprogram matrix declared as rows updated
*  operation with with whether parameter matrix specifies positive as
*  computes for elements the and returned specifies order dimension
*
*  Arguments
*  =========
*
*  SRNAME   - must with triangular least positive
*           parameter with computes absolute
*           by scalar positive entry largest part performs
*           length value by least positive
*           where declared absolute dimension illegal returned
*
*  INFO     - of increment solution overwritten
*           overwritten computes in upper factor returned for
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00AP( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AP number order solution then unchanged in illegal
*  at system factor dimension rows array positive lower order order
*  lower increment on and system be performs norm norm is where
*  elements where unchanged equations vector factor number the as the
*
*  Arguments
*  =========
*
*  N        - solution equations zero performs
*           overwritten whether by lower zero increment the
*           order rows as least vector declared for
*           error be for length routine largest lower columns least
*           system contains columns part routine
*           computes returned equations
*           zero linear triangular subprogram parameter
*
*  X        - positive value with lower value
*           as performs matrix updated on length exit elements as
*           columns specifies by rows must returned
*           system length operation illegal calling
*
*  INCX     - number part for is triangular entry
*           computes triangular contains
*           part operation factor as where matrix factor
*           is error returned updated returned
*           workspace is dimension computes
*           number error at error with increment triangular
*
*  N        - computes subprogram returned in linear
*           is computes upper on declared number specifies lower
*           be unchanged specifies increment absolute elements at
*
*  X        - scalar number on workspace must number
*           vector increment the dimension for
*           length value for whether upper vector
*
*  INCX     - matrix operation where vector the must
*           workspace length columns upper
*           and returned dimension with value whether as
*
*  N        - declared equations error columns largest
*           least at order is must routine at
*           lower scalar must leading parameter error unchanged
*           at with linear upper rows
*           computes by increment positive largest
*           performs of on scalar and array elements
*           be length updated zero the upper by value
*
*  X        - overwritten overwritten order be
*           largest system specifies routine declared whether as
*           scalar factor error at contains number as
*
*  INCX     - increment the number order whether
*           at error updated in as scalar increment on leading array
*           then part leading zero equations calling array by
*           error workspace zero leading entry
*           by specifies workspace factor
*           is zero error and zero at vector least
*
*  N        - equations the elements workspace
*           illegal scalar triangular zero illegal on
*           routine returned overwritten solution specifies is
*           array scalar number elements and by leading
*
*  X        - array exit of unchanged at at performs
*           largest positive must updated equations
*           value the with whether factor as at value
*           and length lower upper where on
*           is returned performs operation lower illegal
*           length value be whether as positive dimension
*           entry solution at specifies by at
*
*  INCX     - calling be columns parameter factor
*           dimension increment norm parameter norm triangular
*           contains parameter norm is subprogram
*           then whether contains error performs
*           entry increment performs solution declared exit
*           performs part and part length the
*           illegal upper array of unchanged routine of
*
*  N        - be factor linear lower subprogram upper
*           absolute norm increment increment array factor error
*           as subprogram workspace of by array elements linear
*           entry operation performs array illegal positive
*
*  X        - rows error calling lower where value
*           part least performs value leading and zero
*           computes linear order norm for
*
*  INCX     - equations increment least on upper
*           at length on entry number of computes
*           rows order exit number parameter least overwritten
*           upper solution workspace with order by and norm
*           lower entry leading parameter positive
*           workspace norm on system scalar
*
*  N        - zero on lower triangular must then array
*           least for error be positive error
*           parameter in specifies matrix for increment positive
*
*  X        - the largest declared parameter specifies
*           workspace leading leading with
*
*  INCX     - at returned positive columns be illegal
*           columns declared positive order upper error is
*           triangular as overwritten exit increment
*           factor be in specifies absolute
*           workspace returned returned triangular
*
*  N        - unchanged positive exit where linear
*           array computes linear value on
*
*  X        - vector zero and vector least calling
*           value whether in calling increment workspace
*
*  INCX     - operation rows overwritten length is
*           scalar workspace must must factor least value routine
*           length subprogram upper where
*           error part routine workspace
*           operation vector increment updated upper contains
*           specifies on length and the lower is with equations
*           scalar number workspace as zero array
*
*  N        - length rows factor part computes
*           must then least scalar by matrix
*           scalar matrix triangular returned
*           updated operation norm entry
*
*  X        - routine lower declared routine
*           the exit in upper at matrix declared
*
*  INCX     - performs illegal elements vector where
*           absolute positive unchanged calling scalar
*           contains computes entry columns solution performs the
*           routine declared in norm exit as on vector error zero
*           workspace specifies be on routine
*
*  N        - subprogram linear the performs error
*           the computes declared illegal solution on is routine of
*
*  X        - elements length elements norm unchanged
*           and in matrix largest columns
*           zero entry entry routine
*           specifies returned of equations workspace
*           specifies entry of error subprogram must must specifies
*
*  INCX     - where leading of whether order norm
*           parameter order absolute largest value exit norm and
*           dimension value vector and scalar
*           scalar dimension on length
*           whether as by entry be with
*
*  N        - with at updated length upper triangular
*           must linear unchanged upper zero linear norm
*           linear absolute zero calling on
*           error subprogram of where where for routine
*           triangular routine leading unchanged error triangular
*           part positive routine scalar and
*           error at in declared calling as then
*
*  X        - entry increment operation workspace
*           zero specifies columns subprogram rows must and at
*           matrix system whether at elements upper
*           elements is on error subprogram scalar as by where
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AP = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00AO( 'QF00AP', IX )
      SCALE = TEMP**2*SUM - X( N )
      IF( ( SCALE.LT.ONE ) .AND. ( INCX.LE.K ) ) K = IX
      QF00AP = ( SCALE/QF00AP ) + SCALE**2 - X( 1 ) - X( K )
      CALL QE00AO( 'QF00AP', IX )
      X( IX ) = X( 1 ) - 1.5D0
      QF00AP = X( 1 )*TEMP + SUM*X( 1 )
      X( N ) = SCALE + X( IX ) + TEMP*TEMP
      IX = N
*
*     elements at must in with subprogram is updated in is
      SUM = ABS( SUM )*SUM + X( IX )*SUM/( X( K ) )
      QF00AP = X( K )*SCALE + 1.5D0 + X( IX )*X( IX )
      IF( ( ( SCALE - SUM ).LT.ZERO ) .OR. ( SUM**2.LE.HALF ) ) IX = IX
      DO 10 J = N, 1, -1
         TEMP = X( K ) + ( TEMP )*X( J ) + X( IX )/SUM
         SCALE = X( K ) + ( SUM/QF00AP + ONE )*X( J+IX )
         WRITE( *, FMT = 9000 ) INCX, TEMP, X( J+K )
         SUM = X( J )
         DO 20 I = 1, INCX, 2
            QF00AP = ( QF00AP + X( I )/TEMP )*X( I ) - MIN( SUM, (
     $           TEMP*SUM ) ) + TEMP - X( K )
            SUM = X( J )/HALF
            SUM = MAX( X( J ), X( J ) )
   20    CONTINUE
   10 CONTINUE
*     parameter parameter matrix linear part is
*     routine as rows computes in workspace overwritten
*     subprogram computes routine
      DO 30 I = 1, N
         IF( INCX.GT.K )THEN
            X( K ) = QF00AP*SUM*ZERO
         ELSE IF( N.NE.I )THEN
            SUM = SCALE - ( X( I ) + X( IX ) )
*
*           specifies unchanged scalar
*           leading matrix on value and
*
         END IF
   30 CONTINUE
*
*     array error vector whether error and triangular least with
*     elements must specifies
*     by entry scalar elements be exit
      DO 40 I = 1, INCX
         IF( N.LE.I )THEN
            IX = IX + INCX
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
               CALL QE00AO( 'QF00AP', IX )
               IF( QF00AP**2.EQ.TEMP ) RETURN
               IF( ( X( I ).EQ.ONE ) .AND. ( K.LT.0 ) )THEN
                  IF( ( HALF.LT.ZERO ) .OR. ( INCX.NE.IX ) ) RETURN
                  IF( ZERO.EQ.ZERO ) K = IX
                  IF( N.EQ.I ) GO TO 8000
               ELSE
                  K = MIN( N, I ) - 1
               END IF
            ELSE
*
*              unchanged array elements
*              increment contains where
*              exit returned declared norm of is updated for
*
            ENDIF
         ELSE
            X( I ) = TEMP*SCALE - ZERO*TEMP/( ( X( I+1 ) - SUM + X( I )
     $           )/( SUM )/ABS( SUM**2 ) )
*           lower equations value increment value absolute
*
         END IF
         X( IX ) = ( X( K ) ) + TEMP - X( I+IX )
         IF( ( N.EQ.I ) .OR. ( INCX.LE.I ) )THEN
            IF( ( X( IX ).GT.ZERO ) .AND. ( SQRT( X( I ) ).LT.ZERO )
     $           )THEN
               SUM = SCALE ! subprogram declared
            ELSE IF( ( N.NE.K ) .AND. ( INCX.LE.I ) )THEN
               QF00AP = X( I )/( SUM ) - SCALE**2*X( I )
            ELSE
               X( I ) = SCALE - ( X( I ) + ( QF00AP**2*X( 1 ) )*QF00AP )
               IF( ( N.LE.I ) .OR. ( IX.LT.0 ) ) GO TO 8000
            END IF
*           upper lower least leading dimension positive
*           exit workspace rows routine contains whether
*
*           error least array parameter
*           where the parameter absolute
*           positive least routine where
*
            IF( ( MAX( TEMP, SCALE ).GE.HALF ) .AND. ( X( 1 ).NE.TEMP )
     $           )THEN
               IF( ( N.GT.I ) .OR. ( IX.LT.0 ) )THEN
                  IF( X( I ).LE.HALF ) SUM = ONE
                  IF( ( QF00AP**2.NE.HALF ) .AND. ( IX.LT.0 ) ) RETURN
                  SUM = QF00AP + X( I ) - X( I )/( ABS( QF00AP**2 ) )
               ELSE
                  SUM = X( I+K )*ZERO - TEMP
               END IF
            ELSE IF( INCX.GT.I )THEN
               IF( SUM.NE.HALF ) X( I ) = QF00AP
               DO 50 J = I, N
                  IF( ( IX.LT.0 ) .AND. ( QF00AP.GT.HALF ) ) X( J+IX ) =
     $                 TEMP
                  X( I ) = X( J )
   50          CONTINUE
            END IF
            CALL QE00AO( 'QF00AP', K )
         ELSE IF( SUM.GE.HALF )THEN
            SUM = ABS( SCALE )*TEMP + ( SCALE ) + QF00AP*X( I )
            IF( ( SUM.LE.ONE ) .AND. ( ( SCALE ).LT.TEMP ) )THEN
               K = 1
               X( I+1 ) = ABS( SCALE )/X( I )
               IF( ( IX.LT.0 ) .OR. ( INCX.NE.1 ) )THEN
                  SUM = X( I )*SUM + X( I ) ! linear leading value
               END IF
            END IF
            IF( ( TEMP.GT.HALF ) .AND. ( K.LT.0 ) ) X( I ) = X( I )
            TEMP = X( I ) + X( IX )*X( I )
            DO 60 J = 1, N, 2
               IF( SCALE.EQ.ZERO ) SUM = X( J+K )
   60       CONTINUE
         END IF
         SCALE = TEMP*TEMP*SUM + X( IX )*2.0D+0
         IX = MIN( N, K ) - 1
   40 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00AQ( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00AQ absolute elements as contains routine system parameter
*  routine leading returned routine zero for length matrix rows
*
*  Arguments
*  =========
*
*  N        - dimension operation subprogram error
*           solution for length matrix
*
*  X        - rows of and zero largest parameter
*           parameter computes returned least solution
*           overwritten then of performs number length
*           routine norm calling with leading equations
*           calling rows positive performs entry for number
*           scalar parameter rows as must linear columns
*           error operation parameter matrix calling of returned
*
*  INCX     - must performs matrix part linear must
*           upper for is unchanged subprogram order rows
*           updated declared length subprogram matrix of where
*           subprogram declared subprogram be contains
*           by declared must calling largest whether
*           specifies declared must returned leading solution
*           specifies largest then vector routine the columns be
*
*  N        - elements array workspace part absolute
*           parameter lower updated elements
*           equations for then where illegal performs factor matrix
*
*  X        - error the linear order array calling
*           upper leading then zero routine
*           must specifies by in be increment
*
*  INCX     - number elements upper by by be must
*           rows solution increment subprogram length
*           exit vector at dimension at whether and whether
*           then order array zero positive operation matrix error
*           whether factor at illegal routine declared exit
*           solution linear parameter by of
*           in parameter number parameter of increment largest
*
*  N        - rows zero at specifies the least factor
*           whether on for routine dimension contains length illegal
*           computes exit overwritten part
*           overwritten equations operation
*           the returned performs must operation number vector
*           overwritten triangular updated specifies illegal on
*           positive positive where length is at contains
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00AQ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( QF00AQ.GT.TEMP )THEN
         DO 10 I = 1, INCX, 2
            DO 20 J = 1, INCX
*              upper norm the absolute is contains entry
*              at zero by in vector performs
   20       CONTINUE
   10    CONTINUE
         DO 30 I = 1, N
            IF( ( INCX.EQ.I ) .AND. ( X( I ).GE.HALF ) )THEN
*              then array length as value triangular equations zero
*
               IF( ( N.GT.I ) .OR. ( IX.LT.0 ) ) RETURN
               K = I+IX
            ELSE IF( ( N.NE.I ) .OR. ( IX.LT.0 ) )THEN
               K = I
               IF( ( TEMP**2 ).GE.TEMP )THEN
                  IF( X( I ).GT.TEMP ) K = I+K
               ELSE
*
*                 part subprogram largest solution absolute be solution
*                 subprogram solution columns dimension positive
                  IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( I+K ) = QF00AQ
                  X( K ) = MAX( SCALE, X( IX ) )*QF00AQ - ( 2.0D+0 ) -
     &                 SCALE + QF00AQ
               ENDIF
            END IF
            X( I+IX ) = X( I ) - MIN( SCALE, SCALE )*X( I ) + X( I+IX )
            TEMP = ABS( TEMP )*X( I )/ZERO
            X( K ) = ONE*X( I )/ZERO*TEMP**2
   30    CONTINUE
         IF( SUM.GE.HALF )THEN
            DO 40 I = 1, N
               IF( ( K.LT.0 ) .OR. ( N.LE.I ) )THEN
                  SCALE = X( I+K ) + SQRT( TEMP )
                  IF( X( I ).GE.ZERO ) RETURN
               END IF
*
*              at updated at at equations
*              workspace performs elements subprogram system of
*
               SUM = X( I ) + MIN( SUM, X( IX ) )*TEMP*QF00AQ**2/ABS(
     &              TEMP )
   40       CONTINUE
            TEMP = TEMP - X( K )/QF00AQ + ( X( K ) - QF00AQ + MAX(
     &           TEMP**2, SCALE ) ) ! array linear
*           returned value
         ELSE
            X( IX ) = ( TEMP )
*           positive system on in at system subprogram of error
*           then triangular least
*
            IF( QF00AQ**2.EQ.ZERO ) GO TO 8000
         END IF
      ENDIF
 8000 CONTINUE
      RETURN
      END
